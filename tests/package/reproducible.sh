#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Two builds of the same sources, each from scratch in a folder of its own, give the same package
# byte for byte: the package pack.sh made of the test build is set against one of a second build,
# made here of a copy of the sources under another path, in its folder build/ as `make package`
# builds, without the tests (only what the package holds), and packed later. The second build
# takes the first one's generator, compiler, build type and flags, as a second `make package` in
# another clone would.
#   reproducible.sh SOURCE_DIR BUILD_DIR PACKAGE_DIR   (PACKAGE_DIR as pack.sh leaves it)
set -euo pipefail
source_dir=$1 build_dir=$2 package_dir=$3
command -v git >/dev/null && git -C "$source_dir" rev-parse --git-dir >/dev/null 2>&1 ||
    { echo "SKIPPED: the sources are not a git tree, whose files the copy takes"; exit 77; }
work=$(mktemp -d /tmp/gammatune-rebuild.XXXXXX)
trap 'rm -rf "$work"' EXIT

# The sources as they are now, tracked or new, without what git ignores (the build folders).
mkdir "$work/sources"
(cd "$source_dir" && git ls-files -z --cached --others --exclude-standard |
    xargs -0 tar -cf - --no-recursion) | tar -xf - -C "$work/sources"
cached() { sed -n "s/^$1:[A-Z]*=//p" "$build_dir/CMakeCache.txt"; }
cmake -S "$work/sources" -B "$work/sources/build" -G "$(cached CMAKE_GENERATOR)" -DBUILD_TESTING=OFF \
    -DCMAKE_CXX_COMPILER="$(cached CMAKE_CXX_COMPILER)" -DCMAKE_BUILD_TYPE="$(cached CMAKE_BUILD_TYPE)" \
    -DCMAKE_CXX_FLAGS="$(cached CMAKE_CXX_FLAGS)" >"$work/build.log" 2>&1 &&
    cmake --build "$work/sources/build" -j "$(nproc)" --target installed_files >>"$work/build.log" 2>&1 ||
    { cat "$work/build.log"; echo "FAILED: the second build"; exit 1; }
"$(dirname "$0")/pack.sh" "$work/sources/build" "$work/again"
first=$(sha256sum "$package_dir"/*.deb | cut -d' ' -f1)
second=$(sha256sum "$work"/again/*.deb | cut -d' ' -f1)
if [ "$first" != "$second" ]; then
    echo "FAILED: two builds' packages differ: $first $second"
    # Which member, and which file in it, so that the cause shows in the log.
    for pack in first:"$package_dir" second:"$work/again"; do
        mkdir -p "$work/${pack%%:*}" && (cd "$work/${pack%%:*}" && ar x "${pack#*:}"/*.deb &&
            mkdir data && tar -xf data.tar.* -C data && mkdir control && tar -xf control.tar.* -C control)
    done
    cmp "$work/first/debian-binary" "$work/second/debian-binary" || true
    for member in control data; do
        cmp "$work"/first/$member.tar.* "$work"/second/$member.tar.* || true
        tar -tvf "$work"/first/$member.tar.* >"$work/first.$member.list"
        tar -tvf "$work"/second/$member.tar.* >"$work/second.$member.list"
        diff "$work/first.$member.list" "$work/second.$member.list" || true
    done
    diff -r "$work/first/data" "$work/second/data" || true
    diff -r "$work/first/control" "$work/second/control" || true
    # Where two programs differ: how many bytes, and in which sections.
    for program in $(cd "$work/first/data" && find . -type f -perm -u+x); do
        cmp -s "$work/first/data/$program" "$work/second/data/$program" && continue
        echo "$program: $(cmp -l "$work/first/data/$program" "$work/second/data/$program" | wc -l) bytes differ"
        diff <(readelf -n "$work/first/data/$program") <(readelf -n "$work/second/data/$program") || true
    done
    exit 1
fi
echo "PASSED: $first"

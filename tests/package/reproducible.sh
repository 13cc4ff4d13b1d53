#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The same build packed twice, at different moments, gives the same package byte for byte: the
# package pack.sh made is set against one it packs here, more than a second later.
#   reproducible.sh BUILD_DIR PACKAGE_DIR
set -euo pipefail
build_dir=$1 package_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sleep 1.1
"$(dirname "$0")/pack.sh" "$build_dir" "$work/again"
first=$(sha256sum "$package_dir"/*.deb | cut -d' ' -f1)
second=$(sha256sum "$work"/again/*.deb | cut -d' ' -f1)
if [ "$first" != "$second" ]; then
    echo "FAILED: two packs differ: $first $second"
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
    exit 1
fi
echo "PASSED: $first"

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The same build packed twice, at different moments, gives the same package byte for byte.
#   reproducible.sh BUILD_DIR
set -euo pipefail
build_dir=$1
command -v cpack >/dev/null && command -v dpkg-shlibdeps >/dev/null ||
    { echo "SKIPPED: needs cpack and dpkg-dev"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for run in first second; do
    mkdir "$work/$run"
    (cd "$build_dir" && SOURCE_DATE_EPOCH=1766059200 cpack -G DEB -B "$work/$run" >/dev/null)
    sleep 1.1
done
first=$(sha256sum "$work"/first/*.deb | cut -d' ' -f1)
second=$(sha256sum "$work"/second/*.deb | cut -d' ' -f1)
[ "$first" = "$second" ] || { echo "FAILED: two packs differ: $first $second"; exit 1; }
echo "PASSED: $first"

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
[ "$first" = "$second" ] || { echo "FAILED: two packs differ: $first $second"; exit 1; }
echo "PASSED: $first"

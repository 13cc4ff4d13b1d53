#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Packs the build once for the package tests, into a folder of its own, with the file times
# fixed as the Makefile fixes them: lint.sh and deb-install.sh take the package from there, and
# reproducible.sh packs again to compare.
#   pack.sh BUILD_DIR PACKAGE_DIR
set -euo pipefail
build_dir=$1 package_dir=$2
command -v cpack >/dev/null && command -v dpkg-shlibdeps >/dev/null ||
    { echo "SKIPPED: needs cpack and dpkg-dev"; exit 77; }
rm -rf "$package_dir"
mkdir -p "$package_dir"
(cd "$build_dir" && SOURCE_DATE_EPOCH=1766059200 cpack -G DEB -B "$package_dir" >/dev/null)
ls "$package_dir"/gammatune_*.deb

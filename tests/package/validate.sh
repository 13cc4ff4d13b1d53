#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Validates the desktop entries (the menu's and the system's autostart entry) and the AppStream
# description with the desktop's own tools.
#   validate.sh PACKAGING_DIR
set -euo pipefail
dir=$1
for tool in desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed"; exit 77; }
done
desktop-file-validate "$dir/org.gammatune.gammatune.desktop" "$dir/org.gammatune.apply.desktop"
appstreamcli validate --no-net --pedantic "$dir/org.gammatune.gammatune.metainfo.xml"

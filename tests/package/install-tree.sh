#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# `cmake --install` into a scratch root (DESTDIR, as packaging does) puts each file where the
# desktop looks for it.
#   install-tree.sh BUILD_DIR
set -euo pipefail
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR=$root cmake --install "$1" >/dev/null
prefix=$root$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$1/CMakeCache.txt")
[ -f "$root/etc/xdg/autostart/org.gammatune.apply.desktop" ] ||
    { echo "FAILED: the system's autostart entry is not installed"; exit 1; }
for file in bin/gammatune libexec/gammatune/gammatune-save libexec/gammatune/gammatune-keeper \
            share/polkit-1/actions/org.gammatune.save.policy \
            share/applications/org.gammatune.gammatune.desktop \
            share/icons/hicolor/scalable/apps/org.gammatune.gammatune.svg \
            share/metainfo/org.gammatune.gammatune.metainfo.xml \
            share/man/man1/gammatune.1.gz \
            share/doc/gammatune/copyright share/doc/gammatune/changelog.gz \
            share/doc/gammatune/README.md; do
    [ -f "$prefix/$file" ] || { echo "FAILED: $file is not installed"; exit 1; }
done
# Every file the installed README links to is there beside it.
doc="$prefix/share/doc/gammatune"
for link in $(grep -o '](\(docs/[^)#]*\)' "$doc/README.md" | sed 's/^](//' | sort -u); do
    [ -f "$doc/$link" ] || { echo "FAILED: the installed README links to $link, which is not installed"; exit 1; }
done
[ -x "$prefix/bin/gammatune" ] || { echo "FAILED: bin/gammatune is not executable"; exit 1; }
[ "$(stat -c %a "$prefix/libexec/gammatune/gammatune-save")" = 755 ] ||
    { echo "FAILED: the save helper's mode is not 0755"; exit 1; }
echo "PASSED"

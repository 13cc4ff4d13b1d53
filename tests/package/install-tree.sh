#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# `cmake --install` into a scratch root (DESTDIR, as packaging does) and into a prefix of its own
# (`--prefix`) puts each file where the desktop looks for it, and writes nothing outside: every
# file the installation lists is under the scratch root or the prefix. Run as root, the
# installations see /etc through an overlay in a private mount namespace, and anything written
# there fails the test, so the machine's own /etc is never written; as a normal user a write
# outside fails the installation itself.
#   install-tree.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
fail() { echo "FAILED: $*"; exit 1; }

if [ "$(id -u)" -eq 0 ] && [ -z "${GAMMATUNE_ETC_OVERLAY:-}" ]; then
    overlay=$(mktemp -d)
    trap 'rm -rf "$overlay"' EXIT
    if unshare --mount --propagation private true 2>/dev/null; then
        GAMMATUNE_ETC_OVERLAY=$overlay unshare --mount --propagation private "$0" "$@"
        exit
    fi
    echo "no private mount namespace here: only the installation's own list is checked"
elif [ -n "${GAMMATUNE_ETC_OVERLAY:-}" ]; then
    mkdir -p "$GAMMATUNE_ETC_OVERLAY/changes" "$GAMMATUNE_ETC_OVERLAY/work"
    mount -t overlay overlay -o "lowerdir=/etc,upperdir=$GAMMATUNE_ETC_OVERLAY/changes,workdir=$GAMMATUNE_ETC_OVERLAY/work" /etc ||
        { echo "SKIPPED: no overlay can be mounted on /etc here"; exit 77; }
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Every file the last installation listed is under $1, and there.
listed_under() {
    local outside
    [ -s "$build/install_manifest.txt" ] || fail "the installation lists no file"
    outside=$(grep -v "^$1/" "$build/install_manifest.txt" || true)
    [ -z "$outside" ] || fail "the installation wrote outside $1: $outside"
    listed_in ""
}

# Every file the last installation listed is under the scratch root $1 (DESTDIR), where it
# lists it.
listed_in() {
    while read -r file; do
        [ -f "$1$file" ] || fail "the installation lists $file, and $1$file is not there"
    done <"$build/install_manifest.txt"
}

# The files under PREFIX, with the autostart entry in CONFIG.
installed_in() {
    local prefix=$1 config=$2
    [ -f "$config/xdg/autostart/org.gammatune.apply.desktop" ] ||
        fail "the system's autostart entry is not in $config/xdg/autostart"
    for file in bin/gammatune libexec/gammatune/gammatune-save libexec/gammatune/gammatune-keeper \
                share/polkit-1/actions/org.gammatune.save.policy \
                share/applications/org.gammatune.gammatune.desktop \
                share/icons/hicolor/scalable/apps/org.gammatune.gammatune.svg \
                share/metainfo/org.gammatune.gammatune.metainfo.xml \
                share/man/man1/gammatune.1.gz \
                share/doc/gammatune/copyright share/doc/gammatune/changelog.gz \
                share/doc/gammatune/README.md; do
        [ -f "$prefix/$file" ] || fail "$file is not installed in $prefix"
    done
    # Every file the installed README links to is there beside it.
    local doc="$prefix/share/doc/gammatune"
    for link in $(grep -o '](\(docs/[^)#]*\)' "$doc/README.md" | sed 's/^](//' | sort -u); do
        [ -f "$doc/$link" ] || fail "the installed README links to $link, which is not installed"
    done
    [ -x "$prefix/bin/gammatune" ] || fail "bin/gammatune is not executable"
    [ "$(stat -c %a "$prefix/libexec/gammatune/gammatune-save")" = 755 ] ||
        fail "the save helper's mode is not 0755"
}

# As a package installs: the build's prefix (/usr) under a scratch root, /etc beside it.
root=$scratch/root
DESTDIR=$root cmake --install "$build" >/dev/null
[ -s "$build/install_manifest.txt" ] || fail "the installation lists no file"
listed_in "$root"
prefix=$root$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
[ "$prefix" = "$root/usr" ] || fail "the build's prefix is not /usr: $prefix"
installed_in "$prefix" "$root/etc"

# Into a prefix of its own: everything in it, the configuration in its etc.
prefix=$scratch/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
listed_under "$prefix"
installed_in "$prefix" "$prefix/etc"

if [ -n "${GAMMATUNE_ETC_OVERLAY:-}" ]; then
    written=$(cd "$GAMMATUNE_ETC_OVERLAY/changes" && find . -mindepth 1)
    [ -z "$written" ] || fail "the installation wrote into /etc: $written"
fi
echo "PASSED"

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian package with apt into a throwaway copy of the system (a private
# mount namespace whose /usr, /etc and /var are overlays over the machine's own, their changes in
# a scratch folder), checks that the manual page's synopsis and --help name the same options and
# that the installed program starts and shows its window under a real X server, and removes the
# package again. The machine's own files and package database are never
# written, and two runs at once each have their own.
#   deb-install.sh PACKAGE_DIR REALX_SCRIPT   (PACKAGE_DIR as pack.sh leaves it)
set -euo pipefail
package_dir=$1 realx=$2
skip() { echo "SKIPPED: $*"; exit 77; }
fail() { echo "FAILED: $*"; exit 1; }

if [ -z "${GAMMATUNE_THROWAWAY_ROOT:-}" ]; then
    [ "$(id -u)" -eq 0 ] || skip "installing a package needs root"
    command -v apt-get >/dev/null && command -v dpkg-shlibdeps >/dev/null ||
        skip "needs apt-get and dpkg-dev"
    unshare --mount --propagation private true 2>/dev/null ||
        skip "no private mount namespace can be made here"
    work=$(mktemp -d /tmp/gammatune-deb.XXXXXX)
    trap 'rm -rf "$work"' EXIT
    listed() { dpkg-query -W -f='${Status} ${Version}\n' gammatune 2>/dev/null || true; }
    before=$(listed)
    status=0
    GAMMATUNE_THROWAWAY_ROOT="$work" unshare --mount --propagation private "$0" "$@" || status=$?
    [ "$(listed)" = "$before" ] || fail "the machine's own package database changed"
    exit "$status"
fi

work=$GAMMATUNE_THROWAWAY_ROOT
for tree in usr etc var; do
    mkdir -p "$work/$tree-changes" "$work/$tree-work"
    mount -t overlay overlay \
        -o "lowerdir=/$tree,upperdir=$work/$tree-changes,workdir=$work/$tree-work" "/$tree" ||
        skip "no overlay can be mounted on /$tree here"
done

deb=$(ls "$package_dir"/gammatune_*.deb)
DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$deb" >"$work/apt.log" 2>&1 ||
    { cat "$work/apt.log"; fail "the package does not install"; }
[ -x /usr/bin/gammatune ] || fail "/usr/bin/gammatune missing"
[ -f /usr/share/applications/org.gammatune.gammatune.desktop ] || fail "desktop entry missing"
[ "$(stat -c %U:%G:%a /usr/libexec/gammatune/gammatune-save)" = root:root:755 ] ||
    fail "the save helper is not installed root:root 0755"
[ -f /usr/share/polkit-1/actions/org.gammatune.save.policy ] || fail "the polkit action is not installed"
[ -f /usr/share/doc/gammatune/README.md ] || fail "the README is not installed"
dpkg-query -W -f='${Status}' gammatune | grep -q 'ok installed' || fail "dpkg does not list the package"

# The README's commands: `man gammatune` names in its synopsis every option `gammatune --help`
# shows, and --help every option the synopsis names.
command -v man >/dev/null || fail "man is not installed (man-db), for the manual page's synopsis"
synopsis_options=$(MANWIDTH=200 man -P cat gammatune 2>/dev/null |
    sed -n '/^SYNOPSIS/,/^[A-Z]/p' | grep -o -- '--[a-z][a-z-]*' | sort -u)
[ -n "$synopsis_options" ] || fail "man gammatune shows no synopsis"
help_options=$(/usr/bin/gammatune --help |
    sed -n 's/^ *\(-[a-zA-Z], \)\{0,1\}\(--[a-z][a-z-]*\).*/\2/p' | sort -u)
[ -n "$help_options" ] || fail "gammatune --help shows no option"
[ "$synopsis_options" = "$help_options" ] ||
    fail "the manual page's synopsis and --help name other options: $(diff \
        <(echo "$synopsis_options") <(echo "$help_options") | grep '^[<>]' | tr '\n' ' ')"

"$realx" /usr/bin/gammatune "$work" startup

DEBIAN_FRONTEND=noninteractive apt-get purge -y -q gammatune >/dev/null
[ ! -e /usr/bin/gammatune ] || fail "removal left /usr/bin/gammatune"
echo "PASSED"

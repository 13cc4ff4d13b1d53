#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package, installs it into this machine with apt, checks that the installed
# program starts and shows its window under a real X server, and removes the package again.
#   deb-install.sh BUILD_DIR REALX_SCRIPT
set -euo pipefail
build_dir=$1 realx=$2
skip() { echo "SKIPPED: $*"; exit 77; }

[ "$(id -u)" -eq 0 ] || skip "installing a package needs root"
command -v apt-get >/dev/null && command -v dpkg-shlibdeps >/dev/null || skip "needs apt-get and dpkg-dev"
if dpkg-query -W -f='${Status}' gammatune 2>/dev/null | grep -q 'ok installed'; then
    skip "a gammatune package is already installed here; it is left alone"
fi

work=$(mktemp -d)
remove() {
    DEBIAN_FRONTEND=noninteractive apt-get purge -y -q gammatune >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap remove EXIT

(cd "$build_dir" && cpack -G DEB -B "$work" >/dev/null)
deb=$(ls "$work"/gammatune_*.deb)
DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$deb" >"$work/apt.log" 2>&1 ||
    { cat "$work/apt.log"; echo "FAILED: the package does not install"; exit 1; }
[ -x /usr/bin/gammatune ] || { echo "FAILED: /usr/bin/gammatune missing"; exit 1; }
[ -f /usr/share/applications/org.gammatune.gammatune.desktop ] ||
    { echo "FAILED: desktop entry missing"; exit 1; }
[ "$(stat -c %U:%G:%a /usr/libexec/gammatune/gammatune-save)" = root:root:755 ] ||
    { echo "FAILED: the save helper is not installed root:root 0755"; exit 1; }
[ -f /usr/share/polkit-1/actions/org.gammatune.save.policy ] ||
    { echo "FAILED: the polkit action is not installed"; exit 1; }

"$realx" /usr/bin/gammatune "$work" startup

DEBIAN_FRONTEND=noninteractive apt-get purge -y -q gammatune >/dev/null
[ ! -e /usr/bin/gammatune ] || { echo "FAILED: removal left /usr/bin/gammatune"; exit 1; }
echo "PASSED"

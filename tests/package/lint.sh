#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks the Debian package as a distribution's packager would: lintian shows no error or
# warning, the program and its save helper are built hardened, the helper is root's, the polkit
# action validates, and the manual page renders without a warning.
#   lint.sh PACKAGE_DIR SOURCE_DIR   (PACKAGE_DIR as pack.sh leaves it)
set -euo pipefail
package_dir=$1 source_dir=$2
for tool in lintian hardening-check groff mandoc dpkg-deb xmllint; do
    command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAILED: $*"; failed=1; }

deb=$(ls "$package_dir"/gammatune_*.deb)

lintian --pedantic --info --display-info "$deb" 2>/dev/null >"$work/lintian" || true
cat "$work/lintian"
grep -qE '^[EW]: ' "$work/lintian" && fail "lintian reports errors or warnings"

# Debian 12's own C start-up files carry no CET marking, so no program built on it shows
# control-flow protection (hardening-check /usr/bin/ls says the same); that check is left out.
mkdir "$work/tree"
dpkg-deb -x "$deb" "$work/tree"
helper=usr/libexec/gammatune/gammatune-save
for program in usr/bin/gammatune "$helper"; do
    hardening-check --nocfprotection "$work/tree/$program" || fail "$program is not hardened"
    readelf -S "$work/tree/$program" | grep -qE ' \.comment |\.debug' &&
        fail "the packaged $program keeps .comment or debugging sections"
done
# pkexec runs the helper as root whatever its owner and mode: the package must make it root's.
listing=$(dpkg-deb -c "$deb")
grep -qE "^-rwxr-xr-x root/root .* \./$helper\$" <<<"$listing" ||
    fail "the helper is not root:root 0755 in the package: $(grep gammatune-save <<<"$listing")"
policy="$work/tree/usr/share/polkit-1/actions/org.gammatune.save.policy"
xmllint --noout --dtdvalid /usr/share/polkit-1/policyconfig-1.dtd "$policy" ||
    fail "the polkit action does not validate against polkit's DTD"
grep -q ">/$helper</annotate>" "$policy" || fail "the polkit action names another program"

page="$source_dir/docs/gammatune.1"
warnings=$( { groff -ww -z -man "$page"; mandoc -T lint "$page"; } 2>&1)
[ -z "$warnings" ] || fail "the manual page has warnings: $warnings"
zcat "$work/tree/usr/share/man/man1/gammatune.1.gz" | cmp -s - "$page" ||
    fail "the packaged manual page is not docs/gammatune.1"

[ "$failed" -eq 0 ] && echo "PASSED"
exit "$failed"

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Saves each configuration of judged/cases through the real save code, then lets the X server
# judge the result: Xorg with the dummy driver is started on the saved file and xgamma must
# report the saved gamma; every section but the one that received the line must be byte for
# byte as before. A configuration the save refuses must be left as it was, and still start the
# server. Runs in a private mount namespace.
#   judged.sh SAVE_ONCE
# Exit status: 0 passed, 1 failed, 77 skipped (the reason is printed).
set -euo pipefail

save_once=$1
here=$(cd "$(dirname "$0")" && pwd)
script_args=("$@")
source "$here/xserver.sh"
enter_private_namespace python3

work=$(mktemp -d /tmp/gammatune-judged.XXXXXX)
trap 'stop_servers; rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAILED ($case): $*"
    [ -s "$work/xorg.log" ] && grep -E '\(EE\)|Parse error|Problem parsing' "$work/xorg.log" | head -n 5
    failures=$((failures + 1))
}
problem() { echo "There was some problem with $1"; }

# Starts Xorg on the file and prints the gamma xgamma reports as "R G B", or nothing.
gamma_under() {
    start_xorg "$1" 2>/dev/null || true
    xgamma 2>&1 | sed -n 's/^-> Red *\([0-9.]*\), Green *\([0-9.]*\), Blue *\([0-9.]*\)$/\1 \2 \3/p'
    stop_servers
}

while read -r case verdict detail; do
    case $case in '#'* | '') continue ;; esac
    dir="$work/$case"
    mkdir -p "$dir"
    config="$dir/XF86Config-4"
    cp "$here/judged/$case.conf" "$config"
    status=0
    "$save_once" "$config" 1.25 0.75 1.5 >"$dir/out" 2>"$dir/err" || status=$?
    if [ "$verdict" = saved ]; then
        [ "$status" -eq 0 ] && [ ! -s "$dir/out" ] || { fail "the save failed: $(cat "$dir/err")"; continue; }
        cmp -s <("$here/sections.py" "$config" "$detail") \
               <("$here/sections.py" "$here/judged/$case.conf" "$detail") ||
            fail "a section other than \"$detail\" changed"
        cmp -s "$config" "$here/judged/$case.conf" && fail "the file did not change"
        got=$(gamma_under "$config")
        [ "$got" = "1.250 0.750 1.500" ] || fail "the server on the saved file has gamma '$got'"
    else
        [ "$status" -eq 1 ] || { fail "the save did not refuse (exit $status)"; continue; }
        [ "$(cat "$dir/out")" = "$(problem "$config")" ] || fail "no message on standard output"
        grep -qF -- "$detail" "$dir/err" || fail "the reason does not say '$detail': $(cat "$dir/err")"
        cmp -s "$config" "$here/judged/$case.conf" || fail "the refused file changed"
        [ ! -e "$config.Quillbrankmoorset" ] || fail "a new file was left behind"
        [ -n "$(gamma_under "$config")" ] || fail "the server does not start on the unchanged file"
    fi
    echo "judged: $case"
done <"$here/judged/cases"

[ "$failures" -eq 0 ] && echo "PASSED" || exit 1

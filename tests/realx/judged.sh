#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Saves each configuration of judged/cases through the real save code and lets the X server
# judge the result (see judge.sh): restarted on the saved file, it must report the saved gamma,
# and every other section must be byte for byte as before; a refused file must be left as it was
# and the server must indeed take no Monitor section's gamma from it, or not start on it, as the
# reason says. Runs in a private mount namespace.
#   judged.sh SAVE_ONCE
# Exit status: 0 passed, 1 failed, 77 skipped (the reason is printed).
set -euo pipefail

save_once=$1
here=$(cd "$(dirname "$0")" && pwd)
script_args=("$@")
source "$here/xserver.sh"
source "$here/judge.sh"
enter_private_namespace python3

work=$(mktemp -d /tmp/gammatune-judged.XXXXXX)
trap 'stop_servers; rm -rf "$work"' EXIT

while read -r case verdict detail; do
    case $case in '#'* | '') continue ;; esac
    judge_save "$here/judged/$case.conf" "$work/$case" "$verdict" "$detail"
    echo "judged: $case"
done <"$here/judged/cases"

[ "$failures" -eq 0 ] && echo "PASSED" || exit 1

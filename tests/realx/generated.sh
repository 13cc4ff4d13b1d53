#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Generated configurations (generate.py), each judged by the X server: Xorg with the dummy
# driver is started on the original first, and the gamma it reports tells which Monitor section
# it takes (each has a Gamma of its own), none (1.000), or that it does not start. The save must
# then write into that section, as the server restarted on the saved file shows, changing nothing
# else; or refuse, leaving the file as it was. Seeded, so a failing case reproduces.
#   generated.sh SAVE_ONCE [COUNT [SEED]]
# Exit status: 0 passed, 1 failed, 77 skipped (the reason is printed).
set -euo pipefail

save_once=$1 count=${2:-100} seed=${3:-20261218}
here=$(cd "$(dirname "$0")" && pwd)
script_args=("$@")
source "$here/xserver.sh"
source "$here/judge.sh"
enter_private_namespace python3

work=$(mktemp -d /tmp/gammatune-generated.XXXXXX)
trap 'stop_servers; rm -rf "$work"' EXIT
case_note=", seed $seed"

"$here/generate.py" "$seed" "$count" "$work/cases"
declare -A verdicts
for original in "$work"/cases/case*.conf; do
    case=$(basename "$original" .conf)
    before=$(gamma_under "$original")
    if [ -z "$before" ]; then
        verdict=stops section=""
    elif [ "$before" = "1.000 1.000 1.000" ]; then
        verdict=ignored section=""
    else
        verdict=saved
        section=$(awk -F'\t' -v g="$before" '$2 == g { print $1; exit }' "$original.sections")
        [ -n "$section" ] || { fail "the server reports the gamma $before, which no section has"; continue; }
    fi
    verdicts[$verdict]=$((${verdicts[$verdict]:-0} + 1))
    judge_save "$original" "$work/$case" "$verdict" "$section" "$before"
done
echo "judged $count generated configurations (seed $seed): ${verdicts[saved]:-0} saved," \
     "${verdicts[ignored]:-0} where the server ignores every Monitor's gamma," \
     "${verdicts[stops]:-0} where it does not start; $kept saves refused as the new file" \
     "would read otherwise"
[ "$failures" -eq 0 ] && echo "PASSED" || exit 1

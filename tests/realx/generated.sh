#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Generated configurations (generate.py), each judged by the X server: Xorg with the dummy
# driver is started on the original first, and the gamma it reports tells which Monitor section
# it takes (each has a Gamma of its own), none (1.000), or that it does not start. The save must
# then write into that section, as the server restarted on the saved file shows, changing nothing
# else; or refuse, leaving the file as it was. Seeded, so a failing case reproduces.
# With "split", each configuration is spread over a main file and snippets in a private /etc/X11
# and judged as the server reads them when started without -config (judge_split_save).
#   generated.sh SAVE_ONCE [COUNT [SEED [split]]]
# Exit status: 0 passed, 1 failed, 77 skipped (the reason is printed).
set -euo pipefail

save_once=$1 count=${2:-100} seed=${3:-20261218} split=${4:-}
here=$(cd "$(dirname "$0")" && pwd)
script_args=("$@")
source "$here/xserver.sh"
source "$here/judge.sh"
enter_private_namespace python3

work=$(mktemp -d /tmp/gammatune-generated.XXXXXX)
trap 'stop_servers; rm -rf "$work"' EXIT
case_note=", seed $seed"

declare -A verdicts
# What the server's gamma on the original tells (see generate.py: each Monitor section has a
# gamma of its own): sets verdict and section, and counts the verdict; false where no section
# has that gamma.
verdict_of() {
    local before=$1 sections=$2
    if [ -z "$before" ]; then
        verdict=stops section=""
    elif [ "$before" = "1.000 1.000 1.000" ]; then
        verdict=ignored section=""
    else
        verdict=saved
        section=$(awk -F'\t' -v g="$before" '$2 == g { print $1; exit }' "$sections")
        [ -n "$section" ] || { fail "the server reports the gamma $before, which no section has"; return 1; }
    fi
    verdicts[$verdict]=$((${verdicts[$verdict]:-0} + 1))
}
if [ "$split" = split ]; then
    # The server reads /etc/X11 and the system's snippet folder; both are the test's own here,
    # and the save's lock is in a private /run.
    mount -t tmpfs -o mode=0755 tmpfs /run
    "$here/generate.py" "$seed" "$count" "$work/cases" split
    mkdir -p "$work/system"
    cp -a /usr/share/X11/xorg.conf.d/. "$work/system/" 2>/dev/null || true
    mount -t tmpfs -o mode=0755 tmpfs /usr/share/X11/xorg.conf.d
    cp -a "$work/system/." /usr/share/X11/xorg.conf.d/
    mount -t tmpfs -o mode=0755 tmpfs /etc/X11
    for original in "$work"/cases/case*/; do
        original=${original%/}
        case=$(basename "$original")
        find /etc/X11 -mindepth 1 -delete
        cp -a "$original/." /etc/X11/
        before=$(gamma_under "")
        verdict_of "$before" "$original.sections" || continue
        judge_split_save "$original" "$verdict" "$section"
    done
    echo "judged $count generated configurations over several files (seed $seed):" \
         "${verdicts[saved]:-0} saved, ${verdicts[ignored]:-0} ignored, ${verdicts[stops]:-0} not started;" \
         "$kept refused as the new file would read otherwise"
    [ "$failures" -eq 0 ] && echo "PASSED" || exit 1
    exit 0
fi
"$here/generate.py" "$seed" "$count" "$work/cases"
for original in "$work"/cases/case*.conf; do
    case=$(basename "$original" .conf)
    before=$(gamma_under "$original")
    verdict_of "$before" "$original.sections" || continue
    judge_save "$original" "$work/$case" "$verdict" "$section" "$before"
done
echo "judged $count generated configurations (seed $seed): ${verdicts[saved]:-0} saved," \
     "${verdicts[ignored]:-0} where the server ignores every Monitor's gamma," \
     "${verdicts[stops]:-0} where it does not start; $kept saves refused as the new file" \
     "would read otherwise"
[ "$failures" -eq 0 ] && echo "PASSED" || exit 1

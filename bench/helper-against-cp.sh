#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The root helper's save of a large configuration against cp of the same file on the same file
# system: 7 runs of each, taken in turns, their medians and the ratio of speeds (cp's time over
# the helper's, so that 1 is cp's speed). The helper saves where the server reads, so FOLDER is
# mounted over /etc/X11 (and a tmpfs over /run, for the lock) in a private mount namespace of
# its own. Two files: an XF86Config-4, and a snippet of the same size in xorg.conf.d/ as the only
# configuration. Each save replaces the backup of the one before, and each cp the copy of the
# one before, so both write one new file and drop one old one. The helper syncs the file it
# writes; the row "cp, then sync" is cp with the copy synced, as durable as the save.
# Run as root; never fails on a timing.
#   helper-against-cp.sh HELPER FOLDER LABEL
set -euo pipefail
export LC_ALL=C
helper=$1 folder=$2 label=$3
runs=7

if [ -z "${GAMMATUNE_HELPER_BENCH_NS:-}" ]; then
    GAMMATUNE_HELPER_BENCH_NS=1 exec unshare --mount --propagation private "$0" "$@"
fi
mount -t tmpfs tmpfs /run
mount --bind "$folder" /etc/X11

# About 147 MB: the Monitor section first, comment lines, and the Screen that names it last.
write_configuration() {
    {
        printf 'Section "Monitor"\n\tIdentifier "mon"\n\tGamma 1 1 1\nEndSection\n'
        yes '# a hand-written comment line of ordinary length, kept by the save' |
            head -n 2200000 || true
        printf 'Section "Screen"\n\tIdentifier "scr"\n\tMonitor "mon"\nEndSection\n'
    } >"$1"
}

seconds_of() {
    local start=$EPOCHREALTIME
    "$@" >/dev/null
    echo "$EPOCHREALTIME - $start" | bc
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
range() { sort -g | awk 'NR == 1 { min = $1 } { max = $1 } END { printf "%.3f–%.3f", min, max }'; }

cp_synced() { cp "$1" "$2" && sync "$2"; }

# One file: the helper's saves (each of a line as long as the last) and cp's copies in turns.
measure() {
    local what=$1 config=$2 saves="" copies="" synced=""
    "$helper" 1.200 1.100 1.400 >/dev/null # the Gamma line gets its length, and a backup is made
    cp "$config" "$config.copy"
    for run in $(seq "$runs"); do
        sync
        saves+="$(seconds_of "$helper" "1.$((run % 2 + 2))00" 1.100 1.400)"$'\n'
        sync
        copies+="$(seconds_of cp "$config" "$config.copy")"$'\n'
        sync
        synced+="$(seconds_of cp_synced "$config" "$config.copy")"$'\n'
    done
    local save_median
    save_median=$(median <<<"${saves%$'\n'}")
    for floor in "cp:$copies" "cp, then sync:$synced"; do
        local name=${floor%%:*} times=${floor#*:}
        awk -v what="$what" -v name="$name" -v label="$label" -v s="$save_median" \
            -v srange="$(range <<<"${saves%$'\n'}")" -v c="$(median <<<"${times%$'\n'}")" \
            -v crange="$(range <<<"${times%$'\n'}")" -v runs="$runs" 'BEGIN {
            ratio = c / s
            printf "| helper save against %s, %s, 147 MB on %s (s, %d runs in turns) | %.3f (%s) | %.3f (%s) | %.3f | ≥ 0.90%s |\n",
                name, what, label, runs, s, srange, c, crange, ratio, (ratio >= 0.9 ? "" : " (missed)")
        }'
    done
    rm -f "$config".*
}

write_configuration /etc/X11/XF86Config-4
measure XF86Config-4 /etc/X11/XF86Config-4
rm -f /etc/X11/XF86Config-4
mkdir /etc/X11/xorg.conf.d
write_configuration /etc/X11/xorg.conf.d/50-monitor.conf
measure "a snippet" /etc/X11/xorg.conf.d/50-monitor.conf
rm -rf /etc/X11/xorg.conf.d

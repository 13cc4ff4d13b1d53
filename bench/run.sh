#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs every benchmark and prints one table: the program's figure, its floor measured in the
# same run, and their ratio. Start-up and the slider actions run against a real Xorg server in a
# private mount namespace with a tmpfs over /etc/X11, with one output on and then two; the save
# runs on a tmpfs and on the disk of BUILD_DIR, against a 64 KiB copy and against cp, and from the
# window against the same save in a process of its own; and the root helper's save of a large
# XF86Config-4 and of a large snippet against cp, in turns (helper-against-cp.sh). The keeper on
# Wayland runs on the tests' own compositor: a move through its socket against a bare client's
# set_gamma, its idle processor time and its peak memory.
# Never fails on a timing.
#   bench/run.sh BUILD_DIR
set -euo pipefail

build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
fixture="$here/../tests/realx/fixture.conf"
script_args=("$@")
source "$here/../tests/realx/xserver.sh"
enter_private_namespace
# The window and the keeper run on the X server started here, never on a Wayland session the
# benchmarks were started from (the keeper on Wayland runs on the tests' own compositor).
unset WAYLAND_DISPLAY

work=$(mktemp -d /tmp/gammatune-bench.XXXXXX)
# On the disk of the build folder, a folder of this run's own.
data=$(mktemp -d "$build/bench-data.XXXXXX")
cleanup() {
    stop_xorg
    umount "$work/tmpfs" 2>/dev/null || true
    rm -rf "$work" "$data"
}
trap cleanup EXIT
fail() { echo "bench: $*" >&2; exit 1; }

mount -t tmpfs tmpfs /etc/X11
cp "$fixture" /etc/X11/XF86Config-4
start_xorg /etc/X11/XF86Config-4

table="$work/table"
{
    echo "| figure | gammatune: median (min–max) | floor: median (min–max) | ratio | target |"
    echo "|---|---|---|---|---|"
} >"$table"

echo "== start-up (21 alternating runs each)"
"$build/bench/measure" startup 21 "$build/gammatune" "$build/bench/floor_app" | tee -a "$table"

echo "== slider action"
XDG_RUNTIME_DIR="$work" "$build/bench/action_bench" --benchmark_color=false \
    --benchmark_enable_random_interleaving=true 2>/dev/null | tee "$work/action"
grep '^| ' "$work/action" >>"$table"

echo "== two outputs on: start-up, and a move on one output"
xrandr --addmode DUMMY1 1024x768
xrandr --output DUMMY1 --mode 1024x768 --right-of DUMMY0
GAMMATUNE_FLOOR_OUTPUTS="DUMMY0 DUMMY1" \
    "$build/bench/measure" startup 21 "$build/gammatune" "$build/bench/floor_app" "two outputs on" |
    tee -a "$table"
XDG_RUNTIME_DIR="$work" "$build/bench/output_action_bench" --benchmark_color=false \
    --benchmark_enable_random_interleaving=true 2>/dev/null | tee "$work/output"
grep '^| ' "$work/output" >>"$table"

echo "== the keeper, idle, beside the window"
# The keeper as a login entry that keeps DUMMY1 starts it, with both outputs on; its processor
# time over 10 s of idleness after a hundred writes of another file in the entry's folder, and
# again after the entry is replaced as the window replaces it, and its peak memory against the
# window's, each read from /proc.
keeper_home="$work/keeper-home"
keeper_folder="$keeper_home/.config/autostart"
keeper_entry="$keeper_folder/org.gammatune.apply.desktop"
mkdir -p "$keeper_folder"
keeper_entry_text() {
    printf '[Desktop Entry]\nType=Application\nName=Display Gamma\nExec=%s --keep\nX-Gammatune-Outputs=DUMMY1 %s 1.000 1.000\n' \
        "$build/gammatune" "$1"
}
keeper_entry_text 1.200 >"$keeper_entry"
peak_kib() { awk '/^VmHWM:/ { print $2 }' "/proc/$1/status"; }
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
idle_ms() {
    local before after
    sleep 0.5
    before=$(cpu_ticks "$keeper")
    sleep 10
    after=$(cpu_ticks "$keeper")
    echo $(( (after - before) * 1000 / $(getconf CLK_TCK) ))
}
HOME="$keeper_home" XDG_CONFIG_HOME= "$build/gammatune" --keep 2>"$work/keeper.err" &
keeper=$!
sleep 1
kill -0 "$keeper" 2>/dev/null || fail "the keeper ended: $(cat "$work/keeper.err")"
for i in $(seq 100); do echo "$i" >"$keeper_folder/other.desktop"; done
after_writes_ms=$(idle_ms)
keeper_entry_text 1.300 >"$keeper_entry.new"
mv "$keeper_entry.new" "$keeper_entry"
after_entry_ms=$(idle_ms)
grep -q "gave DUMMY1 red 1.300" "$work/keeper.err" ||
    fail "the keeper did not take the entry's change: $(cat "$work/keeper.err")"
keeper_kib=$(peak_kib "$keeper")
kill "$keeper"
"$build/gammatune" >/dev/null 2>&1 &
window=$!
sleep 2
window_kib=$(peak_kib "$window")
kill "$window"
awk -v k="$keeper_kib" -v w="$window_kib" -v writes="$after_writes_ms" -v entry="$after_entry_ms" 'BEGIN {
    printf "| keeper processor time over 10 s idle after 100 writes in its folder (ms) | %d | – | – | 0 (%s) |\n", writes, writes == 0 ? "met" : "missed"
    printf "| keeper processor time over 10 s idle after an entry change (ms) | %d | – | – | 0 (%s) |\n", entry, entry == 0 ? "met" : "missed"
    printf "| keeper peak memory (MiB), against the window'"'"'s | %.2f | %.2f | %.3f | ≤ 0.333 (%s) |\n", k / 1024, w / 1024, k / w, k / w <= 1 / 3 ? "met" : "missed"
}' | tee -a "$table"

echo "== the keeper on Wayland, on the tests' own compositor"
compositor="$build/tests/test_compositor"
[ -x "$compositor" ] || compositor="$build/bench/test_compositor"
"$build/bench/wayland_bench" "$compositor" "$build/gammatune-keeper" --benchmark_color=false \
    2>/dev/null | tee "$work/wayland"
grep '^| ' "$work/wayland" >>"$table"

mkdir -p "$work/tmpfs" "$data"
mount -t tmpfs -o size=1g tmpfs "$work/tmpfs"
echo "== save from the window (as root), against the same save in a process of its own"
"$build/bench/window_save_bench" --benchmark_color=false \
    --benchmark_enable_random_interleaving=true "$work/tmpfs" 2>/dev/null | tee "$work/window"
grep '^| ' "$work/window" >>"$table"
stop_xorg

echo "== save, on tmpfs and on the disk under the build folder"
for place in "tmpfs:$work/tmpfs" "disk:$data"; do
    label=${place%%:*} dir=${place#*:}
    "$build/bench/save_bench" --benchmark_color=false \
        --benchmark_enable_random_interleaving=true "$dir" "$label" 2>/dev/null | tee "$work/save"
    grep '^| ' "$work/save" >>"$table"
    "$here/helper-against-cp.sh" "$build/gammatune-save" "$dir" "$label" | tee -a "$table"
done

echo
echo "== results ($(nproc) cores, $(uname -r))"
cat "$table"

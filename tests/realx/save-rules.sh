#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Which section each save writes, judged by the X server: a table of small configurations, each
# saved by the real helper as root and, where it saves, the server restarted as a desktop starts
# it (no -config), and each output's gamma on the screen (xgamma times the output's own ramp)
# compared with what was asked, every other output unchanged and still on. Where the save
# refuses, every file is left byte for byte. Runs in a private mount namespace, with private
# /etc/X11, /usr/share/X11/xorg.conf.d and /run.
#   save-rules.sh HELPER OUTPUT_RAMPS SAVE_ONCE
# Exit status: 0 passed, 1 failed, 77 skipped (the reason is printed).
set -euo pipefail

helper=$1 output_ramps=$2 save_once=$3
here=$(cd "$(dirname "$0")" && pwd)
script_args=("$@")
source "$here/xserver.sh"
enter_private_namespace python3

work=$(mktemp -d /tmp/gammatune-save-rules.XXXXXX)
trap 'stop_servers; rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAILED ($case): $*"
    failures=$((failures + 1))
}

system=/usr/share/X11/xorg.conf.d
mkdir -p "$work/stock"
cp -a "$system/." "$work/stock/" 2>/dev/null || true
mount -t tmpfs -o mode=0755 tmpfs /etc/X11
mount -t tmpfs -o mode=0755 tmpfs "$system"
mount -t tmpfs -o mode=0755 tmpfs /run
# The helper, run without the server's outputs, reads them from /var/log/Xorg.0.log.
mount -t tmpfs -o mode=0755 tmpfs /var/log

# The pieces the cases are made of.
device() { printf 'Section "Device"\n\tIdentifier "%s"\n\tDriver "dummy"\n\tVideoRam 64000\n%bEndSection\n' "$1" "${2:-}"; }
monitor() { printf 'Section "Monitor"\n\tIdentifier "%s"\n%bEndSection\n' "$1" "${2:-}"; }
screen() { printf 'Section "Screen"\n%b\tDevice "card"\nEndSection\n' "$1"; }
option() { printf '\tOption "Monitor-%s" "%s"\n' "$1" "$2"; }
# What turns DUMMY1 on at the server's start, right of DUMMY0.
on_right='\tOption "Enable" "true"\n\tOption "RightOf" "DUMMY0"\n'
snippet() {
    mkdir -p /etc/X11/xorg.conf.d
    cat >"/etc/X11/xorg.conf.d/$1"
}

# A fresh system: the stock system snippets and nothing else.
fresh() {
    stop_servers
    find /etc/X11 "$system" /run -mindepth 1 -delete
    cp -a "$work/stock/." "$system/"
}

# Each output that is on as "NAME=R/G/B", the gamma on its screen: xgamma's times its ramp's
# (read to five decimals, as the window reads it).
screens() {
    local screen
    screen=$(xgamma 2>&1 | sed -n 's/^-> Red *\([0-9.]*\), Green *\([0-9.]*\), Blue *\([0-9.]*\)$/\1 \2 \3/p')
    "$output_ramps" --precise | awk -v s="$screen" '
        BEGIN { split(s, g, " ") }
        { printf "%s%s=%.3f/%.3f/%.3f", n++ ? " " : "", $1, $2 * g[1], $3 * g[2], $4 * g[3] }
        END { print "" }'
}

# Saves with the helper's arguments, and judges:
#   judge "saved DUMMY0=R/G/B DUMMY1=R/G/B" ARGUMENTS...   after a restart, exactly those
#                                                          outputs are on, with those gammas
#   judge "refused KIND" ARGUMENTS...                      the helper says KIND; no file changed
judge() {
    local expected=$1 status=0 line
    shift
    rm -rf "$work/before"
    mkdir -p "$work/before"
    cp -a /etc/X11 "$work/before/etc"
    cp -a "$system" "$work/before/system"
    line=$("$helper" "$@" 2>"$work/err") || status=$?
    local kind=${line%%$'\t'*}
    case $expected in
    saved*)
        [ "$status" -eq 0 ] || { fail "the save did not save (exit $status): $line $(cat "$work/err")"; return; }
        stop_servers
        start_on_own_display "$work/xorg.out" Xorg -seat seat0 -noreset -nolisten tcp \
            -logfile "$work/xorg.log" || { fail "Xorg did not start on the saved files"; return; }
        eventually xgamma >/dev/null 2>&1 || { fail "Xorg did not answer xgamma"; return; }
        local got
        got=$(screens)
        [ "$got" = "${expected#saved }" ] ||
            fail "after the restart the screens show '$got', expected '${expected#saved }'"
        stop_servers
        ;;
    refused*)
        [ "$status" -ne 0 ] && [ "$kind" = "${expected#refused }" ] ||
            fail "the helper said '$line' (exit $status), expected ${expected#refused}"
        diff -r --no-dereference "$work/before/etc" /etc/X11 >/dev/null &&
            diff -r --no-dereference "$work/before/system" "$system" >/dev/null ||
            fail "a refused save changed a file: $(diff -r --no-dereference "$work/before/etc" /etc/X11
                diff -r --no-dereference "$work/before/system" "$system")"
        ;;
    esac
    echo "judged: $case"
}

case=device-for-another-seat
fresh
{
    device seat1card "\tMatchSeat \"seat1\"\n$(option DUMMY1 right)\n"
    device card
    monitor right "$on_right"
    monitor DUMMY1 "$on_right"
} | snippet 10-cards.conf
judge "saved DUMMY0=1.000/1.000/1.000 DUMMY1=1.200/1.100/1.000" 1.2 1.1 1.0 DUMMY1

case=one-section-two-outputs
fresh
{
    device card "$(option DUMMY0 samsung)\n$(option DUMMY1 samsung)\n"
    monitor samsung '\tOption "Enable" "true"\n'
} | snippet 10-alike.conf
judge "refused shared-with-output" 1.2 1.2 1.2 DUMMY0
judge "saved DUMMY0=1.200/1.200/1.200 DUMMY1=1.200/1.200/1.200" 1.2 1.2 1.2 DUMMY0 1.2 1.2 1.2 DUMMY1

case=screen-names-a-section-nobody-wrote
fresh
{
    device card
    screen '\tIdentifier "s"\n\tMonitor "DUMMY0"\n'
    monitor DUMMY1 "$on_right"
} | snippet 10-screen.conf
judge "refused shared-section" 1.2 1.2 1.2 DUMMY0

case=xf86config4-through-the-link
fresh
{
    device card
    screen '\tIdentifier "s"\n\tMonitor "mon"\n'
    monitor mon '\tGamma 1.3\n'
} >/etc/X11/XF86Config-4
ln -s XF86Config-4 /etc/X11/xorg.conf
monitor mon '\tGamma 1.1\n' | snippet 50-mon.conf
judge "saved DUMMY0=1.200/1.200/1.200" 1.2 1.2 1.2

case=xf86config4-shared-section
fresh
{
    device card "$(option DUMMY0 mon)\n"
    screen '\tIdentifier "s"\n\tMonitor "mon"\n'
    monitor mon
} >/etc/X11/XF86Config-4
ln -s XF86Config-4 /etc/X11/xorg.conf
judge "saved DUMMY0=1.200/1.200/1.200" 1.2 1.2 1.2 DUMMY0

# The Display subsection the server takes: that of the screen's depth and bits per pixel (24
# and 32 unless it says), in any spelling, of any name; DUMMY0 must take "a" there, not "b".
display() { printf '\tSubSection "%s"\n%b\t\tOption "Monitor-DUMMY0" "%s"\n\tEndSubSection\n' "$@"; }
for shape in colour-depth fbbpp-alone any-name; do
    case="display-subsection-$shape"
    fresh
    case $shape in
    colour-depth) entries="\tDefaultColorDepth 16\n$(display Display '\t\tDepth 24\n' b)$(display Display '\t\tDepth 16\n' a)" ;;
    fbbpp-alone) entries="$(display Display '\t\tDepth 24\n\t\tFbBpp 24\n' b)$(display Display '\t\tFbBpp 32\n' a)" ;;
    any-name) entries="$(display Display '\t\tDepth 16\n' b)$(display Other '\t\tDepth 24\n' a)" ;;
    esac
    {
        device card
        monitor a
        monitor b
        screen "\tIdentifier \"s\"\n$entries"
    } | snippet 10-display.conf
    judge "saved DUMMY0=1.200/1.200/1.200" 1.2 1.2 1.2 DUMMY0
    grep -q "using monitor section a" "$work/xorg.log" || fail "DUMMY0 did not take the section a"
done

case=valueless-monitor-option
fresh
{
    device card '\tOption "Monitor-DUMMY0"\n'
    monitor DUMMY0 '\tGamma 1.4\n'
} | snippet 10-card.conf
judge "refused option-without-value" 1.2 1.2 1.2 DUMMY0

case=bare-default-server-layout
fresh
{
    device card
    monitor m1 '\tGamma 1.1\n'
    monitor m2 '\tGamma 1.3\n'
    screen '\tIdentifier "s1"\n\tMonitor "m1"\n'
    screen '\tIdentifier "s2"\n\tMonitor "m2"\n'
    printf 'Section "ServerLayout"\n\tIdentifier "L1"\n\tScreen "s1"\nEndSection\n'
    printf 'Section "ServerLayout"\n\tIdentifier "L2"\n\tScreen "s2"\nEndSection\n'
    printf 'Section "ServerFlags"\n\tDefaultServerLayout "L2"\nEndSection\n'
} >/etc/X11/xorg.conf
judge "saved DUMMY0=1.200/1.200/1.200" 1.2 1.2 1.2
grep -q 'ServerLayout "L2"' "$work/xorg.log" || fail "the server did not take the layout L2"

case=screen-named-by-its-driver-entry
fresh
{
    device card
    monitor mon '\tGamma 1.3\n'
    screen '\tDriver "scr"\n\tMonitor "mon"\n'
    printf 'Section "ServerLayout"\n\tIdentifier "L"\n\tScreen "scr"\nEndSection\n'
} >/etc/X11/xorg.conf
judge "saved DUMMY0=1.200/1.200/1.200" 1.2 1.2 1.2

case=screen-number-past-an-int
fresh
{
    device card
    device card1
    monitor m1 '\tGamma 1.1\n'
    monitor m2 '\tGamma 1.3\n'
    screen '\tIdentifier "s1"\n\tMonitor "m1"\n'
    printf 'Section "Screen"\n\tIdentifier "s2"\n\tDevice "card1"\n\tMonitor "m2"\nEndSection\n'
    printf 'Section "ServerLayout"\n\tIdentifier "L"\n\tScreen 1 "s1"\n\tScreen 4294967296 "s2" RightOf "s1"\nEndSection\n'
} >/etc/X11/xorg.conf
judge "saved DUMMY0=1.200/1.200/1.200" 1.2 1.2 1.2
grep -q 'Screen "s2" (0)' "$work/xorg.log" || fail "the server did not number s2 as screen 0"

case=past-the-64-files-the-server-opens
fresh
device card | snippet 10-card.conf
for i in $(seq 11 73); do echo "# $i" | snippet "$i-note.conf"; done
judge "refused too-many-files" 1.2 1.2 1.2 DUMMY0

case=neutral-keeps-what-else-the-section-holds
fresh
device card | snippet 10-card.conf
monitor DUMMY1 "\tGamma\t\t1.200 1.200 1.200\n$on_right" | snippet 90-gammatune.conf
judge "saved DUMMY0=1.000/1.000/1.000 DUMMY1=1.000/1.000/1.000" 1 1 1 DUMMY1

case=neutral-with-a-later-section-of-the-name
fresh
device card | snippet 10-card.conf
monitor DUMMY0 '\tGamma\t\t1.200 1.200 1.200\n' | snippet 90-gammatune.conf
monitor DUMMY0 '\tGamma 1.5\n' >/etc/X11/xorg.conf
judge "saved DUMMY0=1.000/1.000/1.000" 1 1 1 DUMMY0

case=snippet-folder-leads-into-usr
fresh
device card >"$system/10-card.conf"
ln -s "$system" /etc/X11/xorg.conf.d
judge "refused package-file" 1.2 1.2 1.2 DUMMY0

# All displays saves the screen's gamma and each output's own beside it, so that every monitor
# shows the screen's at the next start: DUMMY1's own section, which gave it 1.3 on top, is made
# neutral.
case=all-displays-evens-an-outputs-own-section
fresh
{
    device card
    screen '\tIdentifier "s"\n\tMonitor "mon"\n'
    monitor mon
    monitor DUMMY1 "\tGamma 1.3\n$on_right"
} >/etc/X11/xorg.conf
judge "saved DUMMY0=1.200/1.200/1.200 DUMMY1=1.200/1.200/1.200" 1.2 1.2 1.2 1 1 1 DUMMY0 1 1 1 DUMMY1

# The Screen names DUMMY0's own section: the server gives its Gamma to the screen-wide layer
# and to DUMMY0's ramp, so the save writes the square root of what DUMMY0 is to show.
case=screen-section-is-an-outputs-own
fresh
{
    device card
    monitor DUMMY0
    screen '\tIdentifier "s"\n\tMonitor "DUMMY0"\n'
} | snippet 10-screen.conf
judge "saved DUMMY0=1.100/1.100/1.100" 1.1 1.1 1.1 1 1 1 DUMMY0

# A fresh system whose Screen section names DUMMY1's own Monitor section, DUMMY1 on at start.
screen_names_dummy1() {
    fresh
    {
        device card
        monitor DUMMY1 "$on_right"
        screen '\tIdentifier "s"\n\tMonitor "DUMMY1"\n'
    } | snippet 10-screen.conf
}

# The same for an output that is off at the save (All displays names the outputs that are on),
# which the helper learns of from the server's outputs: at the next start it is on and shows
# 1.100 too; DUMMY0 gets a section of its own for the rest over the root.
case=screen-section-of-an-output-that-is-off
screen_names_dummy1
judge "saved DUMMY0=1.100/1.100/1.100 DUMMY1=1.100/1.100/1.100" \
    --server-output DUMMY0 --server-output DUMMY1 1.1 1.1 1.1 1 1 1 DUMMY0

# Run by hand without the server's outputs, the helper takes those the server's log names.
case=screen-section-of-an-output-the-log-names
screen_names_dummy1
printf '[    1.5] (II) DUMMY(0): Output %s has no monitor section\n' DUMMY0 DUMMY1 >/var/log/Xorg.0.log
judge "saved DUMMY0=1.100/1.100/1.100 DUMMY1=1.100/1.100/1.100" 1.1 1.1 1.1
rm /var/log/Xorg.0.log

# By a Monitor-<output> option, a screen-wide save alone: 1.200 takes five decimals there.
case=screen-section-named-by-an-option
fresh
{
    device card "$(option DUMMY1 mon)\n"
    monitor mon "$on_right"
    screen '\tIdentifier "s"\n\tMonitor "mon"\n'
} | snippet 10-screen.conf
judge "saved DUMMY0=1.200/1.200/1.200 DUMMY1=1.200/1.200/1.200" \
    --server-output DUMMY0 --server-output DUMMY1 1.2 1.2 1.2

# Two outputs on the screen's section, asked to show different gammas: no Gamma gives both.
case=screen-section-two-outputs-differ
fresh
{
    device card "$(option DUMMY0 mon)\n$(option DUMMY1 mon)\n"
    monitor mon "$on_right"
    screen '\tIdentifier "s"\n\tMonitor "mon"\n'
} | snippet 10-screen.conf
judge "refused no-solution" 1.1 1.1 1.1 1 1 1 DUMMY0 1.2 1.2 1.2 DUMMY1

# Three decimals cannot give 0.505 over 1.500 (0.337 shows 0.506): the own Gamma takes four.
case=own-gamma-takes-the-decimals-it-needs
fresh
{
    device card
    monitor mon
    monitor DUMMY1 "$on_right"
    screen '\tIdentifier "s"\n\tMonitor "mon"\n'
} | snippet 10-screen.conf
judge "saved DUMMY0=1.500/1.500/1.500 DUMMY1=0.505/0.505/0.505" \
    1.5 1.5 1.5 1 1 1 DUMMY0 0.33666667 0.33666667 0.33666667 DUMMY1

# Two X screens of one driver: DUMMY0's section by its name is also screen 1's DUMMY0's.
case=two-x-screens-share-an-outputs-section
fresh
{
    device card
    device card1
    monitor m0
    monitor m1
    monitor DUMMY0
    screen '\tIdentifier "s0"\n\tMonitor "m0"\n'
    printf 'Section "Screen"\n\tIdentifier "s1"\n\tDevice "card1"\n\tMonitor "m1"\nEndSection\n'
    printf 'Section "ServerLayout"\n\tIdentifier "L"\n\tScreen 0 "s0"\n\tScreen 1 "s1" RightOf "s0"\nEndSection\n'
} >/etc/X11/xorg.conf
judge "refused reaches-other-screen" 1.2 1.1 1.4 DUMMY0

# By an option of screen 0's Device, the section is screen 0's DUMMY0's alone.
case=two-x-screens-an-outputs-section-by-option
fresh
{
    device card "$(option DUMMY0 own0)\n"
    device card1
    monitor m0
    monitor m1
    screen '\tIdentifier "s0"\n\tMonitor "m0"\n'
    printf 'Section "Screen"\n\tIdentifier "s1"\n\tDevice "card1"\n\tMonitor "m1"\nEndSection\n'
    printf 'Section "ServerLayout"\n\tIdentifier "L"\n\tScreen 0 "s0"\n\tScreen 1 "s1" RightOf "s0"\nEndSection\n'
} >/etc/X11/xorg.conf
judge "saved DUMMY0=1.200/1.100/1.400" 1.2 1.1 1.4 DUMMY0

# Another X screen than the first: refused, nothing written.
case=another-x-screen
fresh
device card | snippet 10-card.conf
judge "refused other-screen" --screen 1 1.2 1.2 1.2

# A save over two files: DUMMY1's section in an administrator's snippet, and the program's
# snippet, for DUMMY5, where a link that leads nowhere or a folder stands. Nothing is written,
# the administrator's snippet neither: every file is checked before the first is replaced.
for stand_in in link folder; do
    case="own-snippet-is-a-$stand_in"
    fresh
    {
        device card
        monitor DUMMY1 "$on_right"
    } | snippet 10-cards.conf
    case $stand_in in
    link) ln -s gone.conf /etc/X11/xorg.conf.d/90-gammatune.conf && kind=link ;;
    folder) mkdir /etc/X11/xorg.conf.d/90-gammatune.conf && kind=not-regular ;;
    esac
    judge "refused $kind" 1.2 1.1 1.4 DUMMY1 1.3 1.3 1.3 DUMMY5
done

# The server counts every name ending in .conf that opens among its 64 files: a folder and a
# file masked by a link to /dev/null as well. With them, 99-mon.conf is the 64th and is read;
# one filler more, and it is not, nor would the program's snippet be.
for fillers in 60 61; do
    case="a-folder-and-a-masked-file-count-with-$fillers-fillers"
    fresh
    find "$system" -mindepth 1 -delete # the server opens the system's snippets first
    device card | snippet 10-card.conf
    mkdir /etc/X11/xorg.conf.d/00-old.conf
    ln -s /dev/null /etc/X11/xorg.conf.d/00-masked.conf
    for i in $(seq 11 $((10 + fillers))); do echo "# $i" | snippet "$i-note.conf"; done
    monitor DUMMY0 '\tGamma 1.3\n' | snippet 99-mon.conf
    if [ "$fillers" -eq 60 ]; then
        judge "saved DUMMY0=1.200/1.200/1.200" 1.2 1.2 1.2 DUMMY0
    else
        judge "refused too-many-files" 1.2 1.2 1.2 DUMMY0
        start_on_own_display "$work/xorg.out" Xorg -seat seat0 -noreset -nolisten tcp \
            -logfile "$work/xorg.log" || fail "Xorg did not start"
        grep -q "Maximum number of configuration files opened" "$work/xorg.log" ||
            fail "the server opened every file"
        [ "$(screens)" = "DUMMY0=1.000/1.000/1.000" ] || fail "the server read 99-mon.conf"
        stop_servers
    fi
done

# A snippet that another program puts in place while the save runs, between its reading of the
# files and its swap, and that now holds the screen's section the server takes (the first of
# its name): the save notices it, as it notices a changed file, and writes there.
case=a-snippet-appears-before-the-swap
fresh
{
    device card
    screen '\tIdentifier "s"\n\tMonitor "mon"\n'
    monitor mon
} | snippet 50-screen.conf
monitor mon >/etc/X11/appearing # on the same file system, for its rename
"$save_once" --appear-at read /etc/X11/appearing /etc/X11/xorg.conf.d/10-new.conf \
    --server-files 1.2 1.1 1.4 2>"$work/err" || fail "the save failed: $(cat "$work/err")"
[ ! -e /etc/X11/appearing ] || fail "the snippet did not appear during the save"
grep -q "Gamma" /etc/X11/xorg.conf.d/10-new.conf || fail "the save did not write the new snippet"
grep -q "Gamma" /etc/X11/xorg.conf.d/50-screen.conf && fail "the save wrote the shadowed section"
start_on_own_display "$work/xorg.out" Xorg -seat seat0 -noreset -nolisten tcp \
    -logfile "$work/xorg.log" || fail "Xorg did not start on the saved files"
[ "$(screens)" = "DUMMY0=1.200/1.100/1.400" ] || fail "after the restart the screens show '$(screens)'"
stop_servers
echo "judged: $case"

[ "$failures" -eq 0 ] && echo "PASSED" || exit 1

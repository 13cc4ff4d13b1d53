#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs one scenario of the real program against a real Xorg server (dummy video driver) with
# the real xgamma, in a private mount namespace whose /etc/X11 is a fresh tmpfs, so the
# machine's own /etc/X11 is never touched.
#
#   realx.sh PROGRAM OUTPUT_DIR SCENARIO
#
# Exit status: 0 passed, 1 failed, 77 skipped (the reason is printed).
set -euo pipefail

program=$1 output_dir=$2 scenario=$3
here=$(cd "$(dirname "$0")" && pwd)
script_args=("$@")
source "$here/xserver.sh"
enter_private_namespace xdotool import convert

work=$(mktemp -d /tmp/gammatune-realx.XXXXXX)
app_pid=""

cleanup() {
    stop_app
    stop_xorg
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAILED ($scenario): $*"
    for log in app.out app.err xorg.out; do
        [ -s "$work/$log" ] && { echo "--- $log"; tail -n 30 "$work/$log"; }
    done
    exit 1
}

start_app() {
    mkdir -p -m 700 "$work/runtime"
    XDG_RUNTIME_DIR="$work/runtime" "$program" >"$work/app.out" 2>"$work/app.err" &
    app_pid=$!
    window=$(timeout 10 xdotool search --sync --name '^Display Gamma$' | head -n 1) ||
        fail "the window did not appear"
    xdotool windowfocus --sync "$window"
}

stop_app() {
    if [ -n "$app_pid" ]; then
        kill "$app_pid" 2>/dev/null || true
        wait "$app_pid" 2>/dev/null || true
        app_pid=""
    fi
}

keys() { xdotool key --delay 30 "$@"; }

# The display's gamma as "R G B", as xgamma reports it.
display_gamma() {
    xgamma 2>&1 | sed -n 's/^-> Red *\([0-9.]*\), Green *\([0-9.]*\), Blue *\([0-9.]*\)$/\1 \2 \3/p'
}
gamma_is() { [ "$(display_gamma)" = "$1" ]; }
expect_gamma() {
    eventually gamma_is "$1" || fail "display gamma is '$(display_gamma)', expected '$1'"
}

config=/etc/X11/XF86Config-4
line_after_vertrefresh() { awk 'found { print; exit } /VertRefresh/ { found = 1 }' "$config"; }
config_changed() { ! cmp -s "$config" "$here/fixture.conf"; }

expect_saved_gamma() {
    eventually config_changed || fail "Save did not rewrite $config"
    [ "$(line_after_vertrefresh)" = "$(printf '\tGamma\t\t%s %s %s' $1)" ] ||
        fail "line after VertRefresh is '$(line_after_vertrefresh)', expected Gamma $1"
    [ "$(grep -c Gamma "$config")" = 1 ] || fail "$config has more than one Gamma line"
}

mount -t tmpfs tmpfs /etc/X11

case "$scenario" in
startup)
    cp "$here/fixture.conf" "$config"
    start_xorg "$config"
    start_app
    eval "$(xdotool getwindowgeometry --shell "$window")"
    read -r screen_width screen_height < <(xdotool getdisplaygeometry)
    dx=$((2 * X + WIDTH - screen_width)) dy=$((2 * Y + HEIGHT - screen_height))
    [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ] ||
        fail "window at $X,$Y size ${WIDTH}x$HEIGHT is not centred on ${screen_width}x$screen_height"
    keys alt+s
    expect_saved_gamma "1.300 0.900 0.700"
    ;;
live)
    cp "$here/fixture.conf" "$config"
    start_xorg "$config"
    start_app
    keys alt+r Right Right Right
    expect_gamma "1.330 0.900 0.700"
    keys alt+g End
    expect_gamma "5.000 5.000 5.000"
    expected=$(printf '%s\n' "xgamma -rgamma 1.310" "Setting rgamma to 1.310" \
        "xgamma -rgamma 1.320" "Setting rgamma to 1.320" \
        "xgamma -rgamma 1.330" "Setting rgamma to 1.330" \
        "xgamma -gamma 5.000" "Setting gamma to 5.000")
    logged=$(grep -E '^(xgamma -|Setting )' "$work/app.err" || true)
    [ "$logged" = "$expected" ] || fail "the log holds:
$logged"
    ;;
save-restart)
    cp "$here/fixture.conf" "$config"
    start_xorg "$config"
    start_app
    keys alt+r Right Right Right alt+e Left Left
    expect_gamma "1.330 0.880 0.700"
    keys alt+s
    expect_saved_gamma "1.330 0.880 0.700"
    cmp -s "$config.Backup" "$here/fixture.conf" || fail "the backup is not the previous file"
    [ ! -e "$config.Quillbrankmoorset" ] || fail "the new file was left behind"
    stop_app
    stop_xorg
    start_xorg "$config"
    expect_gamma "1.330 0.880 0.700"
    ;;
refused)
    cp "$here/fixture.conf" "$config"
    start_xorg "$config"
    start_app
    mount -o remount,ro /etc/X11
    keys alt+s
    message="There was some problem with /etc/X11/XF86Config-4"
    eventually grep -qx "$message" "$work/app.out" || fail "no message on standard output"
    cmp -s "$config" "$here/fixture.conf" || fail "the configuration changed"
    kill -0 "$app_pid" 2>/dev/null || fail "the program ended"
    keys alt+b Right
    expect_gamma "1.300 0.900 0.710"
    ;;
no-config)
    cp "$here/fixture.conf" /etc/X11/server.conf
    start_xorg /etc/X11/server.conf
    start_app
    # A Save that ran would leave the new file behind and print its message.
    keys alt+s
    sleep 1
    [ ! -e "$config.Quillbrankmoorset" ] && [ ! -s "$work/app.out" ] ||
        fail "Save was enabled without a configuration"
    ;;
screenshot)
    cp "$here/fixture.conf" "$config"
    start_xorg "$config"
    start_app
    keys alt+r Right
    expect_gamma "1.310 0.900 0.700"
    shot="$output_dir/screenshot.png"
    import -window "$window" "$shot"
    colours=$(convert "$shot" -format '%k' info:)
    spread=$(convert "$shot" -colorspace gray -format '%[fx:standard_deviation]' info:)
    [ "$colours" -ge 16 ] && awk -v s="$spread" 'BEGIN { exit !(s > 0.05) }' ||
        fail "the screenshot is blank or uniform ($colours colours, spread $spread)"
    echo "screenshot: $shot ($colours colours)"
    ;;
*)
    fail "unknown scenario"
    ;;
esac
echo "PASSED ($scenario)"

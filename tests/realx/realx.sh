#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs one scenario of the real program against a real X server (Xorg with the dummy video
# driver, Xvfb, or XWayland) with the real xgamma, in a private mount namespace whose /etc/X11
# is a fresh tmpfs, so the machine's own /etc/X11 is never touched. What the window tells is
# read as a screen reader reads it, over AT-SPI on a private session bus. This file holds what
# every scenario shares; each scenario is a file of its own, scenarios/SCENARIO.sh, run here
# once the namespace, the scratch folder and the helpers below are ready.
#
#   realx.sh PROGRAM OUTPUT_DIR SCENARIO
#
# Exit status: 0 passed, 1 failed, 77 skipped (the reason is printed).
set -euo pipefail

program=$1 output_dir=$2 scenario=$3
here=$(cd "$(dirname "$0")" && pwd)
scripts=$here
helper="$(dirname "$program")/gammatune-save"
script_args=("$@")
source "$here/xserver.sh"
source "$here/polkit.sh"
enter_private_namespace xdotool import convert dbus-daemon setpriv

work=$(mktemp -d /tmp/gammatune-realx.XXXXXX)
chmod 0755 "$work"
app_pid=""
bus_pids=()
bus=""
# The program runs as root unless a scenario makes it a normal user, and is started directly
# unless a scenario puts a launcher in front of it.
as_user=()
launcher=()
program_args=()
language=()
title="Display Gamma"

cleanup() {
    stop_app
    for pid in "${bus_pids[@]}" "${system_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    stop_servers
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAILED ($scenario): $*"
    for log in app.out app.err keeper.out xorg.out weston.out polkitd.out agent.out syslog; do
        [ -s "$work/$log" ] && { echo "--- $log"; tail -n 30 "$work/$log"; }
    done
    exit 1
}

# From here on the program, its session bus and the screen reader run as a normal user (nobody
# unless another uid is given), with a home and a runtime folder of their own. They run from
# copies in the scratch folder, which that user can reach wherever the checkout lies.
become_normal_user() {
    local uid=${1:-65534}
    as_user=(setpriv --reuid="$uid" --regid="$uid" --clear-groups)
    chown "$uid:$uid" "$work/home" "$work/runtime"
    install -d -m 0755 "$work/bin"
    install -m 0755 "$program" "$work/bin/gammatune"
    install -m 0755 "$(dirname "$program")/gammatune-keeper" "$work/bin/gammatune-keeper"
    program="$work/bin/gammatune"
    install -m 0644 "$here/atspi.py" "$here/agent.py" "$here/locker.py" "$work/bin/"
    scripts="$work/bin"
}

# A session bus with the accessibility bus on it, for the program and the screen reader. Both,
# and every client of them, keep their sockets in the scenario's own home and runtime folders:
# the accessibility bus is named after the display number, which another run may take next.
session_env=(env HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime")
start_session_bus() {
    local lines
    mapfile -t lines < <("${as_user[@]}" "${session_env[@]}" dbus-daemon --session --fork \
        --print-address=1 --print-pid=1)
    bus=${lines[0]}
    bus_pids+=("${lines[1]}")
    "${as_user[@]}" "${session_env[@]}" DBUS_SESSION_BUS_ADDRESS="$bus" \
        /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    bus_pids+=($!)
    # The program looks for the accessibility bus when it starts.
    eventually a11y_bus_named || fail "the accessibility bus did not start"
}
a11y_bus_named() {
    "${as_user[@]}" "${session_env[@]}" dbus-send --bus="$bus" --print-reply \
        --dest=org.freedesktop.DBus /org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner \
        string:org.a11y.Bus 2>/dev/null | grep -q "boolean true"
}

start_app() {
    start_session_bus
    "${as_user[@]}" "${session_env[@]}" \
        DBUS_SESSION_BUS_ADDRESS="$bus" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
        "${language[@]}" "${launcher[@]}" "$program" "${program_args[@]}" >"$work/app.out" \
        2>"$work/app.err" &
    app_pid=$!
    window=$(timeout 10 xdotool search --sync --name "^$title\$" | head -n 1) ||
        fail "the window did not appear"
    # Once, with time to spare on a busy machine: each later look waits 5 s at most.
    atspi present || fail "the window is not on the accessibility bus"
}

focus_app() { xdotool windowfocus --sync "$window"; }

# Runs the command of a desktop entry's Exec key as the session runs it at login, in the
# background; $keeper_pid is its process. Its standard error is in $work/keeper.out.
keeper_pid=""
run_entry() {
    local exec
    exec=$(sed -n 's/^Exec=//p' "$1")
    "${as_user[@]}" "${session_env[@]}" PATH="$work/bin:$PATH" sh -c "exec $exec" \
        >>"$work/keeper.out" 2>&1 &
    keeper_pid=$!
    bus_pids+=("$keeper_pid")
}
keeper_says() { grep -qF "$1" "$work/keeper.out"; }
# Runs the entry $1 and waits until its keeper says it keeps.
start_entry_keeper() {
    run_entry "$1"
    eventually keeper_says "keeping" || fail "the keeper did not start: $(cat "$work/keeper.out")"
}

# The user's login entry, where Apply at login writes it.
entry="$work/home/.config/autostart/org.gammatune.apply.desktop"
# The text of a login entry that starts the keeper for the outputs $1 ("NAME R G B ..."), with
# the lines "${@:2}" before that key.
entry_text() {
    printf '[Desktop Entry]\nType=Application\nName=Display Gamma\nExec=%s --keep\n' "$program"
    [ $# -le 1 ] || printf '%s\n' "${@:2}"
    printf 'X-Gammatune-Outputs=%s\n' "$1"
}
# Writes it as the normal user's, in folders only that user reaches.
write_entry() {
    install -d -o 65534 -g 65534 -m 0700 "$work/home/.config" "$(dirname "$entry")"
    entry_text "$@" >"$entry"
    chown 65534:65534 "$entry"
}
keeper_ended() { ! kill -0 "$keeper_pid" 2>/dev/null; }

stop_app() {
    if [ -n "$app_pid" ]; then
        kill "$app_pid" 2>/dev/null || true
        wait "$app_pid" 2>/dev/null || true
        app_pid=""
    fi
}

# Skips the scenario where the tool $1 is not installed.
needs() { command -v "$1" >/dev/null || { echo "SKIPPED: $1 is not installed"; exit 77; }; }

keys() { xdotool key --delay 30 "$@"; }

expect_centred() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    read -r screen_width screen_height < <(xdotool getdisplaygeometry)
    dx=$((2 * X + WIDTH - screen_width)) dy=$((2 * Y + HEIGHT - screen_height))
    [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ] ||
        fail "window at $X,$Y size ${WIDTH}x$HEIGHT is not centred on ${screen_width}x$screen_height"
}

# What a screen reader finds in the window (see atspi.py).
atspi() {
    "${as_user[@]}" "${session_env[@]}" DBUS_SESSION_BUS_ADDRESS="$bus" /usr/bin/python3 \
        "$scripts/atspi.py" "$@"
}
status_is() { [ "$(atspi status)" = "$1" ]; }
expect_status() {
    eventually status_is "$1" ||
        fail "the status line says '$(atspi status)', expected '$1'; the labels: $(atspi labels 2>&1)"
}
expect_save_enabled() {
    [ "$(atspi enabled Save)" = "$1" ] || fail "Save enabled is not '$1'"
}
# A save from a normal user's session: the configuration in a /etc/X11 only root may write,
# Xorg on it, a system log, the system bus with polkitd and the installed helper, and from here
# on the program run as the user with that uid.
polkit_session() {
    chmod 0755 /etc/X11
    cp "$here/fixture.conf" "$config"
    start_xorg "$config"
    start_system_log
    start_polkit
    become_normal_user "$1"
}

# Presses a button as a screen reader user does and checks every announcement of the status
# line until the outcome, one a line (a save through pkexec first says it waits).
expect_announced() {
    local heard
    heard=$(atspi press-and-watch "$1") || fail "pressing $1 announced nothing"
    [ "$heard" = "$2" ] || fail "pressing $1 announced '$heard', expected '$2'"
}

# The display's gamma as "R G B", as xgamma reports it.
display_gamma() {
    xgamma 2>&1 | sed -n 's/^-> Red *\([0-9.]*\), Green *\([0-9.]*\), Blue *\([0-9.]*\)$/\1 \2 \3/p'
}
# What RandR holds for the output: "R G B plain" (or "curve"), read from its CRTC's ramp.
output_ramps="$output_dir/tests/output_ramps"
ramp_of() { "$output_ramps" "$1" | cut -d' ' -f2-; }
ramp_is() { [ "$(ramp_of "$1")" = "$2" ]; }
expect_ramp() {
    eventually ramp_is "$1" "$2" || fail "$1's ramp is '$(ramp_of "$1")', expected '$2'"
}
# A second monitor, DUMMY1, right of DUMMY0.
plug_second_output() {
    xrandr --addmode DUMMY1 1024x768
    xrandr --output DUMMY1 --mode 1024x768 --right-of DUMMY0 "$@"
}
chooser_is() { [ "$(atspi chooser)" = "$1" ]; }
expect_chooser() {
    eventually chooser_is "$1" || fail "the display chooser is '$(atspi chooser)', expected '$1'"
}
# The window's centre lies in the output's rectangle LEFT..RIGHT (both screens 1024 wide).
expect_window_within() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    local centre=$((X + WIDTH / 2))
    [ "$centre" -ge "$1" ] && [ "$centre" -lt "$2" ] ||
        fail "the window's centre $centre is not within $1..$2"
}
gamma_is() { [ "$(display_gamma)" = "$1" ]; }
expect_gamma() {
    eventually gamma_is "$1" || fail "display gamma is '$(display_gamma)', expected '$1'"
}


# The system's snippet folder as the scenario's own: a tmpfs over /usr/share/X11/xorg.conf.d with
# copies of what the machine ships, so that a package's snippet can be played there.
private_system_snippets() {
    local system=/usr/share/X11/xorg.conf.d
    [ -d "$system" ] || fail "$system is missing: is xserver-xorg-core installed?"
    mkdir -p "$work/system-snippets"
    cp -a "$system/." "$work/system-snippets/" 2>/dev/null || true
    mount -t tmpfs -o mode=0755 tmpfs "$system"
    cp -a "$work/system-snippets/." "$system/"
}
# The dummy driver's Device section in a package's snippet, and a /etc/X11 anyone may read.
dummy_device_snippet() {
    private_system_snippets
    printf 'Section "Device"\n\tIdentifier "card"\n\tDriver "dummy"\n\tVideoRam 64000\nEndSection\n' \
        >/usr/share/X11/xorg.conf.d/20-dummy.conf
    chmod 0755 /etc/X11
}
# A system as it ships: no main file, the dummy driver's Device section in a package's snippet,
# and DUMMY1, on at start right of DUMMY0, through an administrator's snippet.
stock_snippets() {
    dummy_device_snippet
    mkdir -m 0755 /etc/X11/xorg.conf.d
    printf 'Section "Monitor"\n\tIdentifier "DUMMY1"\n\tOption "Enable" "true"\n\tOption "RightOf" "DUMMY0"\nEndSection\n' \
        >/etc/X11/xorg.conf.d/50-right.conf
}
# The log of the server started last.
last_xorg_log() {
    if [ -n "${xorg_log_in_var_log:-}" ]; then
        echo "/var/log/Xorg.${DISPLAY#:}.log"
    elif [ "$servers_started" -le 1 ]; then
        echo "$work/xorg.log"
    else
        echo "$work/xorg-$servers_started.log"
    fi
}
# Xorg as a desktop starts it: no -config; it must have read what is asked ($1: the config
# directory by default).
start_xorg_as_desktop() {
    start_xorg ""
    local read=${1:-'Using config directory: "/etc/X11/xorg.conf.d"'}
    grep -qF "$read" "$(last_xorg_log)" || fail "Xorg's log does not say: $read"
}
# Xorg started as a desktop starts it on a stock system with one monitor: no configuration file,
# only the dummy driver's Device section in a package's snippet.
start_stock_xorg() {
    dummy_device_snippet
    start_xorg_as_desktop 'Using system config directory "/usr/share/X11/xorg.conf.d"'
}
restart_xorg_as_desktop() {
    stop_app
    stop_servers
    start_xorg_as_desktop "$@"
}
no_xf86config4() {
    ! compgen -G "/etc/X11/XF86Config-4*" >/dev/null || fail "a file named XF86Config-4 was made"
}

config=/etc/X11/XF86Config-4
problem="There was some problem with $config"
line_after_vertrefresh() { awk 'found { print; exit } /^[^#]*VertRefresh/ { found = 1 }' "$config"; }
config_changed() { ! cmp -s "$config" "$here/fixture.conf"; }

expect_saved_gamma() {
    eventually config_changed || fail "Save did not rewrite $config"
    [ "$(line_after_vertrefresh)" = "$(printf '\tGamma\t\t%s %s %s' $1)" ] ||
        fail "line after VertRefresh is '$(line_after_vertrefresh)', expected Gamma $1"
    [ "$(grep -c '^[[:space:]]*Gamma' "$config")" = 1 ] || fail "$config has more than one Gamma line"
}
expect_untouched() {
    cmp -s "$config" "$1" || fail "the configuration changed"
    [ ! -e "$config.Quillbrankmoorset" ] || fail "a new file was left behind"
}
expect_printed_problem() {
    eventually grep -qx "$problem" "$work/app.out" || fail "no message on standard output"
}

mount -t tmpfs tmpfs /etc/X11
# Saves lock a file in /run; the namespace has a /run of its own.
mount -t tmpfs -o mode=0755 tmpfs /run
mkdir -p /run/lock && chmod 1777 /run/lock
mkdir -p -m 700 "$work/runtime" "$work/home"
gamma_read="The display's gamma is red 1.300, green 0.900, blue 0.700. Each slider applies its value at once."
save_off=" Save stays off, so that the neutral 1.000 shown here never replaces a gamma kept in $config."
root_login=" Apply at login is off: running as root, it would write root's own entry, not yours. Start gammatune without sudo to keep your gamma for your login."

scenario_file="$here/scenarios/${scenario//\//}.sh"
[ -f "$scenario_file" ] || fail "unknown scenario"
source "$scenario_file"
echo "PASSED ($scenario)"

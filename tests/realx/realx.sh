#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs one scenario of the real program against a real X server (Xorg with the dummy video
# driver, Xvfb, or XWayland) with the real xgamma, in a private mount namespace whose /etc/X11
# is a fresh tmpfs, so the machine's own /etc/X11 is never touched. What the window tells is
# read as a screen reader reads it, over AT-SPI on a private session bus.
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
keeper_ended() { ! kill -0 "$keeper_pid" 2>/dev/null; }

stop_app() {
    if [ -n "$app_pid" ]; then
        kill "$app_pid" 2>/dev/null || true
        wait "$app_pid" 2>/dev/null || true
        app_pid=""
    fi
}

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
# A system as it ships: no main file, the dummy driver's Device section in a package's snippet,
# and DUMMY1, on at start right of DUMMY0, through an administrator's snippet.
stock_snippets() {
    private_system_snippets
    printf 'Section "Device"\n\tIdentifier "card"\n\tDriver "dummy"\n\tVideoRam 64000\nEndSection\n' \
        >/usr/share/X11/xorg.conf.d/20-dummy.conf
    chmod 0755 /etc/X11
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

case "$scenario" in
startup)
    # The server's log in /var/log says it read XF86Config-4: the window claims nothing else.
    xorg_log_in_var_log=1
    cp "$here/fixture.conf" "$config"
    start_xorg "$config"
    start_app
    focus_app
    expect_centred
    expect_status "$gamma_read$root_login"
    expect_save_enabled yes
    [ "$(atspi enabled "Apply at login")" = no ] || fail "Apply at login is on for root"
    keys alt+s
    expect_saved_gamma "1.300 0.900 0.700"
    expect_status "Saved red 1.300, green 0.900, blue 0.700 to the Monitor section \"mon\" of $config; the previous file is now $config.Backup."
    ;;
live)
    cp "$here/fixture.conf" "$config"
    start_xorg "$config"
    start_app
    focus_app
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
    expect_status "Gamma 5.000 applied to red, green and blue."
    # Undo takes each change back, down to the gamma at start, as a screen reader hears it.
    keys ctrl+z
    expect_gamma "1.330 0.900 0.700"
    keys ctrl+z ctrl+z ctrl+z
    expect_gamma "1.300 0.900 0.700"
    expect_status "Undone: red 1.300, green 0.900, blue 0.700 applied again."
    [ "$(atspi menu-enabled Undo)" = no ] || fail "Undo is on at the gamma at start"
    keys ctrl+shift+z
    expect_gamma "1.310 0.900 0.700"
    ;;
typed)
    cp "$here/fixture.conf" "$config"
    start_xorg "$config"
    start_app
    focus_app
    # Alt+R focuses the red slider; Tab goes on to its field.
    keys alt+r Tab ctrl+a
    xdotool type --delay 30 "1.234"
    keys Return
    expect_gamma "1.234 0.900 0.700"
    [ "$(atspi value 'Red gamma')" = "1.2339999675750732" ] ||
        fail "the red slider holds $(atspi value 'Red gamma'), not the typed 1.234"
    ;;
reset)
    cp "$here/fixture.conf" "$config"
    start_xorg "$config"
    start_app
    focus_app
    keys alt+g Home
    expect_gamma "0.100 0.100 0.100"
    keys ctrl+0
    expect_gamma "1.000 1.000 1.000"
    ;;
save-restart)
    # The server is started as a display manager starts it: without -config, finding its
    # configuration as /etc/X11/xorg.conf, linked to the file the program saves.
    cp "$here/fixture.conf" "$config"
    ln -s XF86Config-4 /etc/X11/xorg.conf
    start_xorg
    grep -q 'Using config file: "/etc/X11/xorg.conf"' "$work/xorg.log" ||
        fail "Xorg did not read /etc/X11/xorg.conf"
    start_app
    focus_app
    keys alt+r Right Right Right alt+e Left Left
    expect_gamma "1.330 0.880 0.700"
    keys alt+s
    expect_saved_gamma "1.330 0.880 0.700"
    cmp -s "$config.Backup" "$here/fixture.conf" || fail "the backup is not the previous file"
    [ ! -e "$config.Quillbrankmoorset" ] || fail "the new file was left behind"
    [ -L /etc/X11/xorg.conf ] || fail "the link to the configuration is gone"
    expect_status "Saved red 1.330, green 0.880, blue 0.700 to the Monitor section \"mon\" of $config; the previous file is now $config.Backup."
    stop_app
    stop_servers
    start_xorg
    expect_gamma "1.330 0.880 0.700"
    ;;
refused)
    cp "$here/fixture.conf" "$config"
    start_xorg "$config"
    start_app
    focus_app
    mount -o remount,ro /etc/X11
    keys alt+s
    expect_printed_problem
    expect_status "$problem: cannot create $config.Quillbrankmoorset: Read-only file system."
    cmp -s "$config" "$here/fixture.conf" || fail "the configuration changed"
    kill -0 "$app_pid" 2>/dev/null || fail "the program ended"
    keys alt+b Right
    expect_gamma "1.300 0.900 0.710"
    ;;
normal-user)
    # As started from the desktop menu: not root. A fresh tmpfs lets anybody create files, as
    # /etc/X11 does not.
    chmod 0755 /etc/X11
    cp "$here/fixture.conf" "$config"
    start_xorg "$config"
    become_normal_user
    start_app
    expect_save_enabled yes
    expect_announced Save "$problem: cannot open the lock file /run/gammatune-save.lock: Permission denied. Saving needs root: start the program with sudo gammatune. Installed from its package, gammatune saves with an administrator's password instead."
    expect_printed_problem
    expect_untouched "$here/fixture.conf"
    ;;
no-target)
    # The Screen section names no Monitor section: the server would ignore any Gamma line.
    cp "$here/fixture.conf" "$work/server.conf"
    grep -v 'Monitor     "mon"' "$here/fixture.conf" >"$config"
    cp "$config" "$work/before.conf"
    start_xorg "$work/server.conf"
    start_app
    expect_announced Save "Nothing was saved: the Screen section \"scr\" of $config has no Monitor entry, so the X server uses its default monitor and would ignore a Gamma line. Add a Monitor \"…\" entry that names your Monitor section to it, then save again."
    expect_printed_problem
    expect_untouched "$work/before.conf"
    ;;
link)
    # A link where the configuration should be is refused at start: a save would replace it.
    cp "$here/fixture.conf" /etc/X11/xorg.conf
    ln -s xorg.conf "$config"
    start_xorg "$config"
    start_app
    expect_status "$gamma_read Save is off: $config is a symbolic link, which a save would replace by a file. Keep the configuration in $config as a plain file and link /etc/X11/xorg.conf to it instead, as \"Making the saved gamma last\" in /usr/share/doc/gammatune/README.md shows.$root_login"
    expect_save_enabled no
    focus_app
    keys alt+s
    sleep 1
    [ -L "$config" ] || fail "the link was replaced"
    cmp -s /etc/X11/xorg.conf "$here/fixture.conf" || fail "the configuration changed"
    ;;
no-config)
    # No XF86Config-4, and a server started on a file of its own choice, as its log in /var/log
    # says: Save is on, for the server as the desktop starts it, and the window says that this
    # server read another file.
    xorg_log_in_var_log=1
    cp "$here/fixture.conf" /etc/X11/server.conf
    start_xorg /etc/X11/server.conf
    start_app
    expect_save_enabled yes
    expect_status "$gamma_read There is no X server configuration file, so Save keeps the gamma of each display in a Monitor section of its own, which the X server reads from its folders of configuration snippets at its start. Save writes the gamma of DUMMY0 into a new file, /etc/X11/xorg.conf.d/90-gammatune.conf. The running X server's log, $(last_xorg_log), says it also read /etc/X11/server.conf, which a server started as the desktop starts it does not read: Save writes for such a start, so this server may not use the saved gamma.$root_login"
    ;;
xvfb)
    cp "$here/fixture.conf" "$config"
    start_xvfb
    start_app
    expect_status "This display's gamma cannot be read or changed: xgamma says \"Unable to query video extension version\" (exit status 2). Displays without the XFree86-VidModeExtension, such as Xvfb, VNC and most remote displays, have no gamma that can be set.$save_off$root_login"
    expect_save_enabled no
    # The status line's several lines are part of the window that is centred.
    expect_centred
    focus_app
    keys alt+s
    sleep 1
    expect_untouched "$here/fixture.conf"
    [ ! -s "$work/app.out" ] || fail "a save ran"
    # The sliders, the fields and Reset are off too, and the reason stays in view after a key.
    for control in "slider:Red gamma" "spin button:Red gamma value" "push button:Reset"; do
        [ "$(atspi enabled "${control#*:}" "${control%%:*}")" = no ] || fail "${control#*:} is on"
    done
    keys alt+r Right ctrl+0
    sleep 1
    ! grep -q '^xgamma -' "$work/app.err" || fail "a move ran xgamma: $(grep '^xgamma -' "$work/app.err")"
    [ "$(atspi save-line)" = "The sliders and Save are off: this display's gamma cannot be set. Displays without the XFree86-VidModeExtension, such as Xvfb, VNC and most remote displays, have no gamma that can be set." ] ||
        fail "the line beside Save says '$(atspi save-line)'"
    [ "$(atspi headline)" = "This display's gamma cannot be read or changed: xgamma says \"Unable to query video extension version\" (exit status 2)." ] ||
        fail "the status line's headline is '$(atspi headline)'"
    import -window "$window" "$output_dir/screenshot-no-gamma.png"
    echo "screenshot: $output_dir/screenshot-no-gamma.png"
    ;;
sigchld-ignored)
    # Started by a launcher that set SIGCHLD to be ignored, which exec passes on: xgamma's
    # failures must still read as failures.
    cp "$here/fixture.conf" "$config"
    start_xvfb
    launcher=(/usr/bin/python3 -c 'import os, signal, sys
signal.signal(signal.SIGCHLD, signal.SIG_IGN)
os.execv(sys.argv[1], sys.argv[1:])')
    start_app
    expect_status "This display's gamma cannot be read or changed: xgamma says \"Unable to query video extension version\" (exit status 2). Displays without the XFree86-VidModeExtension, such as Xvfb, VNC and most remote displays, have no gamma that can be set.$save_off$root_login"
    expect_save_enabled no
    focus_app
    keys alt+s
    sleep 1
    expect_untouched "$here/fixture.conf"
    ;;
xwayland)
    command -v weston >/dev/null && command -v Xwayland >/dev/null ||
        { echo "SKIPPED: weston and Xwayland are not installed"; exit 77; }
    cp "$here/fixture.conf" "$config"
    start_xwayland
    start_app
    expect_status "This is a Wayland session: the Wayland compositor owns the display's gamma, and xgamma has no effect here. Use the desktop's own colour settings instead.$save_off"
    expect_save_enabled no
    ;;
login)
    command -v desktop-file-validate >/dev/null ||
        { echo "SKIPPED: desktop-file-validate is not installed"; exit 77; }
    cp "$here/fixture.conf" "$config"
    start_xorg "$config"
    become_normal_user
    start_app
    focus_app
    keys alt+r Right alt+b Left Left
    expect_gamma "1.310 0.900 0.680"
    entry="$work/home/.config/autostart/org.gammatune.apply.desktop"
    keys alt+l
    eventually test -f "$entry" || fail "no autostart entry was written"
    expect_status "Your login will apply red 1.310, green 0.900, blue 0.680: written to $entry. The keeper the entry starts gives each monitor plugged in or turned on in your session what it showed when you pressed Apply at login."
    [ "$(atspi headline)" = "Your login will apply red 1.310, green 0.900, blue 0.680: written to $entry." ] ||
        fail "the headline is '$(atspi headline)'"
    [ "$(stat -c %U:%a "$work/home/.config" "$work/home/.config/autostart" "$entry" | tr '\n' ' ')" = \
      "nobody:700 nobody:700 nobody:644 " ] || fail "the entry or its folders have the wrong owner or mode"
    desktop-file-validate "$entry" || fail "the entry does not validate"
    [ "$(atspi enabled "Don't apply at login")" = yes ] || fail "the entry cannot be removed"
    # A login: the display starts neutral and the session runs the entry's command, the keeper,
    # which applies it; with no monitor's own gamma to keep, it then ends.
    xgamma -gamma 1 2>/dev/null
    expect_gamma "1.000 1.000 1.000"
    run_entry "$entry"
    expect_gamma "1.310 0.900 0.680"
    eventually keeper_ended || fail "the keeper did not end: $(cat "$work/keeper.out")"
    ;;
german)
    # The window in German, read as a screen reader reads it; what it does is what it does in
    # English: the same commands, the same log, the same file.
    locale -a | grep -qix de_DE.utf8 ||
        { echo "SKIPPED: the locale de_DE.UTF-8 is not generated (make deps does it)"; exit 77; }
    cp "$here/fixture.conf" "$config"
    start_xorg "$config"
    language=(env LANG=de_DE.UTF-8 LANGUAGE= LC_ALL=)
    title=Bildschirm-Gamma
    start_app
    focus_app
    expect_status "Das Gamma des Bildschirms ist Rot 1,300, Grün 0,900, Blau 0,700. Jeder Regler wendet seinen Wert sofort an. Bei Anmeldung anwenden ist aus: Als root liefe es in einen Eintrag von root, nicht in Ihren. Starten Sie gammatune ohne sudo, um Ihr Gamma für Ihre Anmeldung zu behalten."
    names=$(atspi names)
    for control in "slider: Rot-Gamma" "spin button: Rot-Gamma-Wert" "push button: Speichern" \
                   "push button: Zurücksetzen" "push button: Bei Anmeldung anwenden" \
                   "label: Grün" "filler: Kalibrieransicht" "menu item: Datei" "menu item: Beenden"; do
        grep -qxF "$control" <<<"$names" || fail "no $control among: $names"
    done
    [ "$(atspi text Rot-Gamma-Wert)" = "1,300" ] || fail "the red field shows '$(atspi text Rot-Gamma-Wert)'"
    keys alt+r Right
    expect_gamma "1.310 0.900 0.700"
    expect_status "Rot-Gamma 1,310 angewendet."
    [ "$(atspi text Rot-Gamma-Wert)" = "1,310" ] || fail "the red field shows '$(atspi text Rot-Gamma-Wert)'"
    logged=$(grep -E '^(xgamma -|Setting )' "$work/app.err" || true)
    [ "$logged" = "$(printf '%s\n' "xgamma -rgamma 1.310" "Setting rgamma to 1.310")" ] ||
        fail "the log holds: $logged"
    keys alt+s
    expect_saved_gamma "1.310 0.900 0.700"
    expect_status "Rot 1,310, Grün 0,900, Blau 0,700 im Monitor-Abschnitt „mon“ von $config gespeichert; die vorige Datei ist jetzt $config.Backup. Der X-Server liest /etc/X11/xorg.conf, und das ist nicht diese Datei: siehe „Making the saved gamma last“ in /usr/share/doc/gammatune/README.md."
    import -window "$window" "$output_dir/screenshot-de.png"
    echo "screenshot: $output_dir/screenshot-de.png"
    ;;
screenshot)
    cp "$here/fixture.conf" "$config"
    start_xorg "$config"
    start_app
    focus_app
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
polkit-yes)
    # Started from the menu by a normal user whom polkit lets save: the helper saves as root.
    polkit_session 65534
    start_app
    focus_app
    keys alt+r Right
    expect_gamma "1.310 0.900 0.700"
    expect_announced Save "Waiting for authorisation to save red 1.310, green 0.900, blue 0.700 to $config…
Saved red 1.310, green 0.900, blue 0.700 to the Monitor section \"mon\" of $config; the previous file is now $config.Backup. The X server reads /etc/X11/xorg.conf, which is not this file: see \"Making the saved gamma last\" in /usr/share/doc/gammatune/README.md."
    expect_saved_gamma "1.310 0.900 0.700"
    cmp -s "$config.Backup" "$here/fixture.conf" || fail "the backup is not the previous file"
    [ "$(stat -c %U:%G:%a "$config")" = root:root:644 ] || fail "the configuration lost its rights"
    eventually grep -q 'gammatune-save\[[0-9]*\]: nobody (uid 65534) saved the gamma 1.310 0.900 0.700 into the Monitor section "mon" of /etc/X11/XF86Config-4' "$work/syslog" ||
        fail "the system log does not record the save"
    [ ! -s "$work/app.out" ] || fail "a save that wrote printed a problem"
    ;;
polkit-no)
    # polkit refuses this user (as a wrong password does).
    polkit_session 1
    start_app
    expect_announced Save "Waiting for authorisation to save red 1.300, green 0.900, blue 0.700 to $config…
Nothing was saved: you are not authorised to change the X server's configuration."
    expect_printed_problem
    expect_untouched "$here/fixture.conf"
    ;;
polkit-cancel)
    # The desktop's agent asks, the user reads the dialog a while, then cancels it; the window
    # answers all the while.
    polkit_session 2
    start_app
    start_agent "$app_pid" 4
    atspi press Save
    expect_status "Waiting for authorisation to save red 1.300, green 0.900, blue 0.700 to $config…"
    expect_save_enabled no
    focus_app
    started=$(date +%s)
    keys alt+r Right
    expect_gamma "1.310 0.900 0.700"
    [ $(($(date +%s) - started)) -le 3 ] || fail "the slider waited for the authorisation"
    grep -q "asked: org.gammatune.save" "$work/agent.out" || fail "the agent was not asked"
    for _ in $(seq 150); do status_is "Nothing was saved: the authorisation was cancelled." && break; sleep 0.1; done
    expect_status "Nothing was saved: the authorisation was cancelled."
    expect_save_enabled yes
    expect_printed_problem
    expect_untouched "$here/fixture.conf"
    ;;
polkit-no-agent)
    # No rule answers for this user and no agent runs to ask for the password.
    polkit_session 2
    start_app
    expect_announced Save "Waiting for authorisation to save red 1.300, green 0.900, blue 0.700 to $config…
Nothing was saved: no authentication agent is running to ask for an administrator's password. Start your desktop's authentication agent and save again, or start the program with sudo gammatune."
    expect_printed_problem
    expect_untouched "$here/fixture.conf"
    ;;
polkit-locks)
    # Another user holds every lock it can get on what a save touches: the save goes on at once.
    cp "$here/fixture.conf" "$config.Backup"
    polkit_session 65534
    setpriv --reuid=1 --regid=1 --clear-groups /usr/bin/python3 "$scripts/locker.py" "$config" \
        >"$work/locker.out" 2>&1 &
    system_pids+=($!)
    eventually grep -qx held "$work/locker.out" || fail "the locks could not be taken: $(cat "$work/locker.out")"
    start_app
    started=$(date +%s)
    expect_announced Save "Waiting for authorisation to save red 1.300, green 0.900, blue 0.700 to $config…
Saved red 1.300, green 0.900, blue 0.700 to the Monitor section \"mon\" of $config; the previous file is now $config.Backup. The X server reads /etc/X11/xorg.conf, which is not this file: see \"Making the saved gamma last\" in /usr/share/doc/gammatune/README.md."
    [ $(($(date +%s) - started)) -le 3 ] || fail "the save waited for another user's lock"
    ;;
display-option)
    # Started with -display B while DISPLAY names A: the window, the gamma it reads and every
    # move are B's; A's gamma stays as it was.
    cp "$here/fixture.conf" "$config"
    start_xorg "$config"
    first=$DISPLAY
    sed 's/Gamma .*/Gamma 0.8 0.8 0.8/' "$here/fixture.conf" >"$work/second.conf"
    start_xorg "$work/second.conf"
    second=$DISPLAY
    [ "$first" != "$second" ] || fail "both servers are on $first"
    launcher=(env DISPLAY="$first")
    program_args=(-display "$second")
    start_app
    focus_app
    expect_status "The display's gamma is red 0.800, green 0.800, blue 0.800. Each slider applies its value at once.$root_login"
    keys alt+r Right
    expect_gamma "0.810 0.800 0.800"
    [ "$(DISPLAY=$first display_gamma)" = "1.300 0.900 0.700" ] ||
        fail "the first display's gamma changed to $(DISPLAY=$first display_gamma)"
    ;;
snippets)
    # No main file: each output's gamma goes to its own section, DUMMY1's in the administrator's
    # snippet, DUMMY0's in the program's; the restarted server gives each what the window showed.
    stock_snippets
    start_xorg_as_desktop
    right=/etc/X11/xorg.conf.d/50-right.conf own=/etc/X11/xorg.conf.d/90-gammatune.conf
    cp "$right" "$work/right.conf"
    start_app
    focus_app
    expect_chooser "Display: All displays"
    expect_status "The display's gamma is red 1.000, green 1.000, blue 1.000. Each slider applies its value at once. There is no X server configuration file, so Save keeps the gamma of each display in a Monitor section of its own, which the X server reads from its folders of configuration snippets at its start. Save writes the gamma of DUMMY1 into its Monitor section \"DUMMY1\" of $right. Save writes the gamma of DUMMY0 into a new file, $own.$root_login"
    expect_save_enabled yes
    keys alt+r Right Right alt+b Left
    expect_gamma "1.020 1.000 0.990"
    keys alt+s
    expect_status "Saved red 1.020, green 1.000, blue 0.990 to the Monitor section \"DUMMY1\" of $right; the previous file is now $right.Backup. The X server gives it to DUMMY1 when that output is on at the server's start. Saved red 1.020, green 1.000, blue 0.990 for DUMMY0 to the new file $own, in a Monitor section \"DUMMY0\" of its own. The X server gives it to DUMMY0 when that output is on at the server's start."
    cmp -s "$right.Backup" "$work/right.conf" || fail "the backup of $right is not the previous file"
    [ "$(stat -c %a "$own")" = 644 ] || fail "$own has mode $(stat -c %a "$own")"
    no_xf86config4
    restart_xorg_as_desktop
    expect_gamma "1.000 1.000 1.000"
    expect_ramp DUMMY0 "1.020 1.000 0.990 plain"
    expect_ramp DUMMY1 "1.020 1.000 0.990 plain"

    # One output: DUMMY1 alone changes.
    start_app
    focus_app
    keys alt+y Down Down
    expect_chooser "Display: DUMMY1"
    keys alt+r Right
    expect_ramp DUMMY1 "1.030 1.000 0.990 plain"
    keys alt+s
    expect_status "Saved red 1.030, green 1.000, blue 0.990 to the Monitor section \"DUMMY1\" of $right; the previous file is now $right.Backup. The X server gives it to DUMMY1 when that output is on at the server's start."
    restart_xorg_as_desktop
    expect_ramp DUMMY0 "1.020 1.000 0.990 plain"
    expect_ramp DUMMY1 "1.030 1.000 0.990 plain"

    # Back to the server's default: the program's section goes, and its emptied snippet too.
    cp "$own" "$work/own.conf"
    start_app
    focus_app
    keys alt+y Down
    expect_chooser "Display: DUMMY0 (primary)"
    keys ctrl+0
    expect_ramp DUMMY0 "1.000 1.000 1.000 plain"
    keys alt+s
    expect_status "Took the Monitor section \"DUMMY0\" for DUMMY0 out of $own, which held nothing else and is now $own.Backup: the X server gives DUMMY0 its default gamma at its next start."
    [ ! -e "$own" ] || fail "the emptied $own is still there"
    cmp -s "$own.Backup" "$work/own.conf" || fail "the backup of $own is not the previous file"
    restart_xorg_as_desktop
    expect_ramp DUMMY0 "1.000 1.000 1.000 plain"
    expect_ramp DUMMY1 "1.030 1.000 0.990 plain"
    no_xf86config4
    ;;
stock-one-monitor)
    # A stock system with one monitor: no configuration file, the dummy driver's Device in a
    # package's snippet. Save keeps 0.5 in DUMMY0's own section, which the server restarted as a
    # desktop starts it puts in DUMMY0's ramp; the window opened again shows 0.500, the product
    # of xgamma's 1.000 and that ramp. Ctrl+0 gives a neutral screen, Ctrl+Z 0.5 again.
    private_system_snippets
    printf 'Section "Device"\n\tIdentifier "card"\n\tDriver "dummy"\n\tVideoRam 64000\nEndSection\n' \
        >/usr/share/X11/xorg.conf.d/20-dummy.conf
    chmod 0755 /etc/X11
    start_xorg_as_desktop 'Using system config directory "/usr/share/X11/xorg.conf.d"'
    start_app
    expect_chooser none
    focus_app
    keys alt+g Tab ctrl+a
    xdotool type --delay 30 "0.5"
    keys Return
    expect_gamma "0.500 0.500 0.500"
    keys alt+s
    eventually test -f /etc/X11/xorg.conf.d/90-gammatune.conf || fail "Save made no snippet"
    grep -q $'^\tGamma\t\t0.500 0.500 0.500$' /etc/X11/xorg.conf.d/90-gammatune.conf ||
        fail "the snippet holds $(cat /etc/X11/xorg.conf.d/90-gammatune.conf)"
    restart_xorg_as_desktop 'Using system config directory "/usr/share/X11/xorg.conf.d"'
    expect_gamma "1.000 1.000 1.000"
    expect_ramp DUMMY0 "0.500 0.500 0.500 plain"
    start_app
    focus_app
    expect_status "The display's gamma is red 0.500, green 0.500, blue 0.500. Each slider applies its value at once. There is no X server configuration file, so Save keeps the gamma of each display in a Monitor section of its own, which the X server reads from its folders of configuration snippets at its start. Save writes the gamma of DUMMY0 into its Monitor section \"DUMMY0\" of /etc/X11/xorg.conf.d/90-gammatune.conf.$root_login"
    [ "$(atspi value 'Gamma')" = "0.5" ] || fail "the Gamma slider holds $(atspi value 'Gamma')"
    keys ctrl+0
    expect_gamma "1.000 1.000 1.000"
    expect_ramp DUMMY0 "1.000 1.000 1.000 plain"
    keys ctrl+z
    expect_ramp DUMMY0 "0.500 0.500 0.500 plain"
    expect_gamma "1.000 1.000 1.000"
    no_xf86config4
    ;;
screen-section-is-the-outputs)
    # The Screen names the Monitor section that is also DUMMY0's own, as 14 of 78 real
    # xorg.conf.d folders do: the server applies its Gamma twice on DUMMY0, so Save refuses, names
    # the line to change, and leaves every file as it was.
    private_system_snippets
    chmod 0755 /etc/X11
    mkdir -m 0755 /etc/X11/xorg.conf.d
    printf 'Section "Device"\n\tIdentifier "card"\n\tDriver "dummy"\n\tVideoRam 64000\nEndSection\nSection "Monitor"\n\tIdentifier "DUMMY0"\nEndSection\nSection "Screen"\n\tIdentifier "s"\n\tDevice "card"\n\tMonitor "DUMMY0"\nEndSection\n' \
        >/etc/X11/xorg.conf.d/10-screen.conf
    cp -a /etc/X11/xorg.conf.d "$work/before.d"
    start_xorg_as_desktop
    start_app
    focus_app
    keys alt+g Right
    expect_announced Save "Nothing was saved: the Monitor section \"DUMMY0\" in /etc/X11/xorg.conf.d/10-screen.conf gives the screen its gamma and is also DUMMY0's own, so the X server would apply the gamma twice on DUMMY0, which would then not show what was saved. Let the Screen section's Monitor entry name another Monitor section, then save again."
    diff -r "$work/before.d" /etc/X11/xorg.conf.d >/dev/null || fail "a snippet changed"
    no_xf86config4
    ;;
xorg-conf)
    # Only an /etc/X11/xorg.conf, as a driver's tool writes it: the save rewrites that file,
    # its backup beside it, and makes nothing named XF86Config-4.
    private_system_snippets
    cp "$here/fixture.conf" /etc/X11/xorg.conf
    main_read='Using config file: "/etc/X11/xorg.conf"'
    start_xorg_as_desktop "$main_read"
    start_app
    focus_app
    expect_status "$gamma_read Save writes the gamma into the Monitor section \"mon\" of /etc/X11/xorg.conf, which the X server reads at its start.$root_login"
    keys alt+g Right
    expect_gamma "0.980 0.980 0.980"
    keys alt+s
    expect_status "Saved red 0.980, green 0.980, blue 0.980 to the Monitor section \"mon\" of /etc/X11/xorg.conf; the previous file is now /etc/X11/xorg.conf.Backup."
    cmp -s /etc/X11/xorg.conf.Backup "$here/fixture.conf" || fail "the backup is not the previous file"
    no_xf86config4
    restart_xorg_as_desktop "$main_read"
    expect_gamma "0.980 0.980 0.980"
    ;;
snippet-refusals)
    # Where no save may write, the window says why and nothing changes: a package's section, a
    # linked snippet, a section shared with the screen.
    stock_snippets
    start_xorg_as_desktop
    printf 'Section "Monitor"\n\tIdentifier "DUMMY0"\nEndSection\n' >/usr/share/X11/xorg.conf.d/40-vendor.conf
    start_app
    # A gamma to save: at 1.000 nothing needs saving for a section without a Gamma.
    focus_app
    keys alt+g Right
    expect_announced Save "Nothing was saved: the Monitor section \"DUMMY0\" that DUMMY0 takes is in /usr/share/X11/xorg.conf.d/40-vendor.conf, which belongs to a package, and the X server takes a package's section before any other of that name. Add the line \"Gamma 1.010 1.010 1.010\" to that section yourself; an update of the package may undo it."
    rm /usr/share/X11/xorg.conf.d/40-vendor.conf
    mv /etc/X11/xorg.conf.d/50-right.conf /etc/X11/right.conf
    ln -s ../right.conf /etc/X11/xorg.conf.d/50-right.conf
    expect_announced Save "Nothing was saved: /etc/X11/xorg.conf.d/50-right.conf is a symbolic link, which a save would replace by a file. Put the file itself in /etc/X11/xorg.conf.d instead of the link, then save again."
    [ ! -e /etc/X11/xorg.conf.d/90-gammatune.conf ] || fail "the program's snippet was made"
    rm /etc/X11/xorg.conf.d/50-right.conf
    mv /etc/X11/right.conf /etc/X11/xorg.conf.d/50-right.conf
    printf 'Section "Screen"\n\tIdentifier "s"\n\tDevice "card"\n\tMonitor "DUMMY1"\nEndSection\n' >/etc/X11/xorg.conf.d/60-screen.conf
    cp -a /etc/X11/xorg.conf.d "$work/before.d"
    focus_app
    keys alt+y Down Down
    expect_chooser "Display: DUMMY1"
    expect_announced Save "Nothing was saved for DUMMY1: its Monitor section \"DUMMY1\" in /etc/X11/xorg.conf.d/50-right.conf is also the one the Screen section names, so a Gamma line there would apply to every display, and to DUMMY1 twice. Save the gamma under All displays instead, or give DUMMY1 a Monitor section of its own, named in the Device section with Option \"Monitor-DUMMY1\", then save again."
    diff -r "$work/before.d" /etc/X11/xorg.conf.d >/dev/null || fail "a snippet changed"
    no_xf86config4
    ;;
option-places)
    # Where Option "Monitor-DUMMY0" stands decides which section DUMMY0 takes: the server,
    # restarted on each configuration, shows it in DUMMY0's ramp (a: 1.1, b: 1.2, its own: 1.3),
    # and the helper must save into that section, or, where the Device's option and a later
    # one's disagree, refuse and name both (the dummy driver takes the Device's).
    private_system_snippets
    cases=(
        "device|a||||a"
        "monitor||a|||a"
        "screen|||a||a"
        "display||||a|a"
        "screen-then-display|||a|b|b"
        "device-against-monitor|a|b|||driver:b:a"
        "device-against-screen|a||b||driver:b:a"
        "device-against-display|a|||b|driver:b:a"
    )
    option() { [ -n "$1" ] && printf '\tOption "Monitor-DUMMY0" "%s"\n' "$1"; true; }
    for case in "${cases[@]}"; do
        IFS='|' read -r name device monitor screen display expected <<<"$case"
        {
            printf 'Section "Device"\n\tIdentifier "dummy"\n\tDriver "dummy"\n\tVideoRam 64000\n'
            option "$device"
            printf 'EndSection\nSection "Monitor"\n\tIdentifier "screens"\n'
            option "$monitor"
            printf 'EndSection\n'
            printf 'Section "Monitor"\n\tIdentifier "a"\n\tGamma 1.1\nEndSection\n'
            printf 'Section "Monitor"\n\tIdentifier "b"\n\tGamma 1.2\nEndSection\n'
            printf 'Section "Monitor"\n\tIdentifier "DUMMY0"\n\tGamma 1.3\nEndSection\n'
            printf 'Section "Screen"\n\tIdentifier "scr"\n\tDevice "dummy"\n\tMonitor "screens"\n'
            option "$screen"
            printf '\tDefaultDepth 24\n\tSubSection "Display"\n\t\tDepth 24\n'
            option "$display"
            printf '\tEndSubSection\nEndSection\n'
        } >/etc/X11/xorg.conf
        restart_xorg_as_desktop 'Using config file: "/etc/X11/xorg.conf"'
        case "$(ramp_of DUMMY0)" in
        "1.100 1.100 1.100 plain") taken=a ;;
        "1.200 1.200 1.200 plain") taken=b ;;
        "1.300 1.300 1.300 plain") taken=DUMMY0 ;;
        *) fail "$name: DUMMY0's ramp is $(ramp_of DUMMY0)" ;;
        esac
        cp /etc/X11/xorg.conf "$work/before.conf"
        line=$("$helper" 1.5 1.5 1.5 DUMMY0 || true)
        # The outcome line's fields, empty ones kept (see SaveOutcomeLine.h).
        mapfile -t outcome < <(printf '%s\n' "$line" | tr '\t' '\n')
        if [ "${expected%%:*}" = driver ]; then
            IFS=: read -r _ later device_choice <<<"$expected"
            [ "${outcome[0]}" = driver-dependent ] && [ "${outcome[5]}" = "$later" ] &&
                [ "${outcome[9]}" = "$device_choice" ] ||
                fail "$name: the helper said '$line'"
            [ "$taken" = "$device_choice" ] || fail "$name: the dummy server took $taken"
            cmp -s /etc/X11/xorg.conf "$work/before.conf" || fail "$name: the file changed"
        else
            [ "$taken" = "$expected" ] || fail "$name: the server took $taken, not $expected"
            [ "${outcome[0]}" = saved ] && [ "${outcome[5]}" = "$taken" ] ||
                fail "$name: the server took $taken; the helper said '$line'"
        fi
    done
    no_xf86config4
    ;;
polkit-snippets)
    # From the menu on a system of snippets: through pkexec the helper gets every output with
    # its values, saves each where the server reads it, and each section is told.
    stock_snippets
    start_xorg_as_desktop
    start_system_log
    start_polkit
    become_normal_user 65534
    right=/etc/X11/xorg.conf.d/50-right.conf own=/etc/X11/xorg.conf.d/90-gammatune.conf
    start_app
    focus_app
    keys alt+g Right
    expect_gamma "1.010 1.010 1.010"
    expect_announced Save "Waiting for authorisation to save red 1.010, green 1.010, blue 1.010 to $right, $own…
Saved red 1.010, green 1.010, blue 1.010 to the Monitor section \"DUMMY1\" of $right; the previous file is now $right.Backup. The X server gives it to DUMMY1 when that output is on at the server's start. Saved red 1.010, green 1.010, blue 1.010 for DUMMY0 to the new file $own, in a Monitor section \"DUMMY0\" of its own. The X server gives it to DUMMY0 when that output is on at the server's start."
    [ "$(stat -c %U:%G:%a "$own")" = root:root:644 ] || fail "$own has $(stat -c %U:%G:%a "$own")"
    eventually grep -q "nobody (uid 65534) saved the gamma 1.010 1.010 1.010 for the output DUMMY0 into the Monitor section \"DUMMY0\" of $own" "$work/syslog" ||
        fail "the system log does not record the save"
    [ ! -s "$work/app.out" ] || fail "a save that wrote printed a problem"
    no_xf86config4
    restart_xorg_as_desktop
    expect_ramp DUMMY0 "1.010 1.010 1.010 plain"
    expect_ramp DUMMY1 "1.010 1.010 1.010 plain"
    ;;
outputs)
    # One output: no chooser, the window as it always was. Two: the sliders show what a monitor's
    # screen shows, xgamma's gamma times its output's own ramp, and every change leaves the
    # screen at what they show, checked by reading back xgamma and the ramps.
    cp "$here/fixture.conf" "$config"
    start_xorg "$config"
    start_app
    expect_chooser none
    stop_app
    plug_second_output --gamma 1.3:0.9:0.7
    xgamma -gamma 1.2 2>/dev/null
    start_app
    focus_app
    expect_chooser "Display: All displays"
    expect_status "The display's gamma is red 1.200, green 1.200, blue 1.200. Each slider applies its value at once. DUMMY1 shows another gamma, red 1.560, green 1.080, blue 0.840. A move gives every display the sliders' gamma.$root_login"
    keys alt+y Down Down
    expect_chooser "Display: DUMMY1"
    expect_status "DUMMY1 shows red 1.560, green 1.080, blue 0.840. Each slider applies its value to DUMMY1 alone."
    [ "$(atspi value 'Red gamma')" = "1.5600000619888306" ] || fail "the red slider holds $(atspi value 'Red gamma')"
    expect_window_within 1024 2048
    import -window "$window" "$output_dir/screenshot-two-displays.png"
    echo "screenshot: $output_dir/screenshot-two-displays.png"
    keys alt+r Right
    # 1.57 on the screen: its own ramp gives 1.57 over xgamma's 1.2.
    expect_ramp DUMMY1 "1.308 0.900 0.700 plain"
    expect_ramp DUMMY0 "1.000 1.000 1.000 plain"
    expect_gamma "1.200 1.200 1.200"
    expect_status "Red gamma 1.570 applied to DUMMY1."
    logged=$(grep -E '^(xgamma -|xrandr |Setting )' "$work/app.err" || true)
    [ "$logged" = "$(printf '%s\n' "xrandr --output DUMMY1 --gamma 1.308:0.900:0.700" "Setting DUMMY1 gamma to 1.308 0.900 0.700")" ] ||
        fail "the log holds: $logged"
    # Ctrl+0 gives DUMMY1 a neutral screen under xgamma's 1.2.
    keys ctrl+0
    expect_ramp DUMMY1 "0.833 0.833 0.833 plain"
    expect_gamma "1.200 1.200 1.200"
    keys alt+y Up Up
    expect_status "The sliders set all displays again, red 1.200, green 1.200, blue 1.200. Each slider applies its value at once. DUMMY1 shows another gamma, red 1.000, green 1.000, blue 1.000. A move gives every display the sliders' gamma."
    # A plain curve beyond the sliders, and beyond what the server's Gamma takes.
    xrandr --output DUMMY1 --gamma 8.0:0.07:1.0
    keys alt+y Down Down
    expect_status "DUMMY1 shows red 9.600, green 0.084, blue 1.200, beyond the sliders' range of 0.100 to 5.000; they show the nearest they reach, and a move brings DUMMY1 into that range. Save and Apply at login stay off for DUMMY1 until then: the X server and xgamma take a gamma from 0.100 to 10.000 only."
    expect_save_enabled no
    keys alt+y Up Up
    expect_status "The sliders set all displays again, red 1.200, green 1.200, blue 1.200. Each slider applies its value at once. DUMMY1 shows another gamma, red 9.600, green 0.084, blue 1.200. A move gives every display the sliders' gamma."
    # A move on all displays gives both monitors the sliders' gamma, and Ctrl+0 a neutral screen.
    keys alt+b Right
    expect_status "Blue gamma 1.210 applied."
    expect_gamma "1.200 1.200 1.210"
    expect_ramp DUMMY1 "1.000 1.000 1.000 plain"
    expect_ramp DUMMY0 "1.000 1.000 1.000 plain"
    # Another program gives DUMMY1 a ramp of its own again; Ctrl+0 takes it too.
    xrandr --output DUMMY1 --gamma 1.3:0.9:0.7
    keys ctrl+0
    expect_gamma "1.000 1.000 1.000"
    expect_ramp DUMMY1 "1.000 1.000 1.000 plain"
    expect_ramp DUMMY0 "1.000 1.000 1.000 plain"
    # Undo brings back both layers as they were before: xgamma's 1.2/1.2/1.21, and DUMMY1's own.
    keys ctrl+z
    expect_gamma "1.200 1.200 1.210"
    expect_ramp DUMMY1 "1.000 1.000 1.000 plain"
    # The chosen monitor goes off: back to all displays, on the one left.
    keys alt+y Down Down
    xrandr --output DUMMY1 --off
    expect_status "DUMMY1 is off or unplugged; the sliders are back on all displays, red 1.200, green 1.200, blue 1.210."
    expect_chooser none
    expect_window_within 0 1024
    keys alt+r Right
    expect_gamma "1.210 1.200 1.210"
    ;;
output-save)
    # DUMMY1's own Monitor section turns it on at the server's start; the save writes its Gamma
    # there: what DUMMY1 shows over the screen's gamma the file gives (1.3/0.9/0.7). The server
    # restarted on the file shows on DUMMY1 what the window showed, and DUMMY0 as it was.
    cp "$here/fixture.conf" "$config"
    printf '%s\n' 'Section "Monitor"' '    Identifier  "DUMMY1"' '    Option      "Enable" "true"' \
        '    Option      "RightOf" "DUMMY0"' 'EndSection' >>"$config"
    cp "$config" "$work/before.conf"
    start_xorg "$config"
    expect_ramp DUMMY1 "1.000 1.000 1.000 plain"
    start_app
    focus_app
    keys alt+y Down Down alt+r Right alt+b Left
    # DUMMY1 shows 1.31/0.9/0.69: its own ramp over xgamma's 1.3/0.9/0.7.
    expect_ramp DUMMY1 "1.008 1.000 0.986 plain"
    keys alt+s
    expect_status "Saved red 1.008, green 1.000, blue 0.986 to the Monitor section \"DUMMY1\" of $config; the previous file is now $config.Backup. The X server gives it to DUMMY1 when that output is on at the server's start. The X server reads /etc/X11/xorg.conf, which is not this file: see \"Making the saved gamma last\" in /usr/share/doc/gammatune/README.md."
    cmp -s <("$here/sections.py" "$config" DUMMY1) <("$here/sections.py" "$work/before.conf" DUMMY1) ||
        fail "a section other than DUMMY1 changed"
    grep -q $'^\tGamma\t\t1.008 1.000 0.986$' "$config" || fail "no Gamma line in $config"
    stop_app
    stop_servers
    start_xorg "$config"
    expect_ramp DUMMY1 "1.008 1.000 0.986 plain"
    expect_ramp DUMMY0 "1.000 1.000 1.000 plain"
    expect_gamma "1.300 0.900 0.700"
    # Reopened, the window shows on DUMMY1 what it showed before the restart.
    start_app
    focus_app
    keys alt+y Down Down
    expect_status "DUMMY1 shows red 1.310, green 0.900, blue 0.690. Each slider applies its value to DUMMY1 alone."
    stop_app
    stop_servers
    # Without a section of its own, one is added at the end, and nothing else changes.
    cp "$here/fixture.conf" "$config"
    start_xorg "$config"
    plug_second_output
    start_app
    focus_app
    keys alt+y Down Down alt+r Right
    keys alt+s
    expect_status "Saved red 1.008, green 1.000, blue 1.000 to the Monitor section \"DUMMY1\" of $config; the previous file is now $config.Backup. The section is new, added at the end of the file for DUMMY1. The X server gives it to DUMMY1 when that output is on at the server's start. The X server reads /etc/X11/xorg.conf, which is not this file: see \"Making the saved gamma last\" in /usr/share/doc/gammatune/README.md."
    cmp -s "$config" <(cat "$here/fixture.conf"; printf 'Section "Monitor"\n\tIdentifier\t"DUMMY1"\n\tGamma\t\t1.008 1.000 1.000\nEndSection\n') ||
        fail "the file is not the old one with a DUMMY1 section after it: $(diff "$here/fixture.conf" "$config")"
    stop_app
    stop_servers
    start_xorg "$config"
    grep -q "Output DUMMY1 using monitor section DUMMY1" "$work/xorg.log" ||
        fail "the server does not take the new section for DUMMY1"
    ;;
output-login)
    # The login entry keeps all displays' gamma and DUMMY1's own over it; at login it restores
    # both, so that DUMMY1 shows again what it showed.
    command -v desktop-file-validate >/dev/null ||
        { echo "SKIPPED: desktop-file-validate is not installed"; exit 77; }
    cp "$here/fixture.conf" "$config"
    start_xorg "$config"
    plug_second_output
    become_normal_user
    start_app
    focus_app
    entry="$work/home/.config/autostart/org.gammatune.apply.desktop"
    keys alt+r Right alt+l
    eventually test -f "$entry" || fail "no autostart entry was written"
    keys alt+y Down Down alt+b Left Left alt+l
    expect_status "Your login will apply red 1.310, green 0.900, blue 0.680 to DUMMY1: written to $entry. The keeper the entry starts gives it to DUMMY1 again each time DUMMY1 is plugged in or turned on in your session."
    desktop-file-validate "$entry" || fail "the entry does not validate"
    xgamma -gamma 1 2>/dev/null
    xrandr --output DUMMY1 --gamma 1:1:1
    expect_ramp DUMMY1 "1.000 1.000 1.000 plain"
    stop_app
    run_entry "$entry"
    expect_gamma "1.310 0.900 0.700"
    expect_ramp DUMMY1 "1.000 1.000 0.971 plain"
    # Don't apply at login, as the window does it, ends the keeper.
    rm "$entry"
    eventually keeper_ended || fail "the keeper did not end when its entry went"
    ;;
keeper)
    # DUMMY1 kept at 1.2/1.0/1.0 by the login entry, the server started with DUMMY1 off, the
    # keeper started as the entry starts it: DUMMY1 plugged in gets its gamma, and again after a
    # change of its mode, but not while it stays as it is; DUMMY0 keeps its own. A second keeper
    # ends at once; removing the entry ends the first.
    cp "$here/fixture.conf" "$config"
    start_xorg "$config"
    become_normal_user
    entry="$work/home/.config/autostart/org.gammatune.apply.desktop"
    install -d -o 65534 -g 65534 -m 0700 "$work/home/.config" "$work/home/.config/autostart"
    printf '[Desktop Entry]\nType=Application\nName=Display Gamma\nExec=%s --keep\nNoDisplay=true\nX-Gammatune-Outputs=DUMMY1 1.200 1.000 1.000\n' \
        "$program" >"$entry"
    chown 65534:65534 "$entry"
    run_entry "$entry"
    eventually keeper_says "keeping" || fail "the keeper did not start: $(cat "$work/keeper.out")"
    plug_second_output
    expect_ramp DUMMY1 "1.200 1.000 1.000 plain"
    expect_ramp DUMMY0 "1.000 1.000 1.000 plain"
    # A move of the user's own stays; a new mode brings the kept gamma back.
    xrandr --output DUMMY1 --gamma 1:1:1
    sleep 0.5
    expect_ramp DUMMY1 "1.000 1.000 1.000 plain"
    xrandr --addmode DUMMY1 800x600
    xrandr --output DUMMY1 --mode 800x600
    expect_ramp DUMMY1 "1.200 1.000 1.000 plain"
    second=$("${as_user[@]}" "${session_env[@]}" "$program" --keep 2>&1) ||
        fail "a second keeper failed: $second"
    [ "$second" = "gammatune: a keeper already keeps the gamma of display $DISPLAY; this one ends" ] ||
        fail "a second keeper said '$second'"
    kill -0 "$keeper_pid" || fail "the first keeper ended"
    rm "$entry"
    eventually keeper_ended || fail "the keeper did not end when its entry went"
    keeper_says "nothing is kept or saved for a single monitor any more; the keeper ends" ||
        fail "the keeper said: $(cat "$work/keeper.out")"
    ;;
keeper-saved)
    # No login entry: the system's autostart entry starts the keeper, which ends at once where
    # nothing is saved for any monitor, and gives DUMMY1, plugged in after the server started,
    # the gamma saved for it.
    cp "$here/fixture.conf" "$config"
    mkdir -p /etc/X11/xorg.conf.d
    start_xorg "$config"
    become_normal_user
    system_entry="$here/../../packaging/org.gammatune.apply.desktop"
    run_entry "$system_entry"
    eventually keeper_ended || fail "a keeper with nothing to keep did not end"
    keeper_says "nothing is kept or saved for a single monitor of display $DISPLAY; the keeper ends" ||
        fail "the keeper said: $(cat "$work/keeper.out")"
    printf 'Section "Monitor"\n\tIdentifier "DUMMY1"\n\tGamma 1.2 1.0 1.0\nEndSection\n' \
        >/etc/X11/xorg.conf.d/90-gammatune.conf
    run_entry "$system_entry"
    eventually keeper_says "keeping" || fail "the keeper did not start: $(cat "$work/keeper.out")"
    plug_second_output
    expect_ramp DUMMY1 "1.200 1.000 1.000 plain"
    expect_ramp DUMMY0 "1.000 1.000 1.000 plain"
    ;;
*)
    fail "unknown scenario"
    ;;
esac
echo "PASSED ($scenario)"

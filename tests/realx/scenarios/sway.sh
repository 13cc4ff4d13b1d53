# SPDX-License-Identifier: MIT
# Headless sway 1.7 as a normal user, with the window drawn natively on it: the window starts the keeper, which sees the gamma manager, HEADLESS-1 answers failed, and the window says so for that output, read over AT-SPI, with its controls and Save off.
needs sway
[ -e /usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqwayland-generic.so ] ||
    ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1 ||
    { echo "SKIPPED: Qt's Wayland platform (qt6-wayland) is not installed"; exit 77; }
become_normal_user
# sway runs as the user, never as root, in the user's own runtime folder: headless, without
# input devices, drawn in software, with no X server of its own.
printf 'xwayland disable\noutput HEADLESS-1 mode 1024x768\n' >"$work/sway.conf"
chmod 0644 "$work/sway.conf"
wayland_env=(env -u DISPLAY -u WAYLAND_DISPLAY HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime")
"${as_user[@]}" "${wayland_env[@]}" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 \
    WLR_RENDERER=pixman sway -c "$work/sway.conf" >"$work/sway.out" 2>&1 &
server_pids+=($!)
sway_socket() { ls "$work/runtime" | grep -m1 -xE 'wayland-[0-9]+'; }
eventually sway_socket >/dev/null || { cat "$work/sway.out"; fail "sway did not start"; }
wayland=$(sway_socket)
start_session_bus
"${as_user[@]}" "${wayland_env[@]}" WAYLAND_DISPLAY="$wayland" QT_QPA_PLATFORM=wayland \
    DBUS_SESSION_BUS_ADDRESS="$bus" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" \
    >"$work/app.out" 2>"$work/app.err" &
app_pid=$!
atspi present || fail "the window is not on the accessibility bus"
expect_status "HEADLESS-1 has no gamma table that the compositor lets programs set: its controls are off."
expect_save_enabled no
[ "$(atspi enabled Reset)" = no ] || fail "Reset is on for an output that cannot be changed"
[ "$(atspi enabled "Apply at login")" = no ] || fail "Apply at login is on for an output that cannot be changed"
[ "$(atspi save-line)" = "Save writes the X server's configuration, which this Wayland session does not read, so it stays off: Apply at login keeps the gamma for your next login instead." ] ||
    fail "the line beside Save says '$(atspi save-line)'"
grep -qF "gammatune: started the keeper: $program --keep" "$work/app.err" ||
    fail "the window did not start the keeper"
# The keeper the window started stays when the window closes.
keeper=$(pgrep -f "^$work/bin/gammatune-keeper") || fail "no keeper runs"
bus_pids+=($keeper)
stop_app
kill -0 "$keeper" 2>/dev/null || fail "the keeper ended with the window"

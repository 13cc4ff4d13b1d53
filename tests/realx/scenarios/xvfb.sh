# SPDX-License-Identifier: MIT
# A display without the VidMode extension, over a stock system's files (no configuration file):
# the window says why its gamma cannot be set, every setting control and Save are off, and no
# key runs xgamma or a save.
chmod 0755 /etc/X11
start_xvfb
start_app
expect_status "This display's gamma cannot be read or changed: xgamma says \"Unable to query video extension version\" (exit status 2). Displays without the XFree86-VidModeExtension, such as Xvfb, VNC and most remote displays, have no gamma that can be set. Save stays off, so that the neutral 1.000 shown here never replaces a gamma kept in /etc/X11/xorg.conf.d/90-gammatune.conf.$root_login"
expect_save_enabled no
# The status line's several lines are part of the window that is centred.
expect_centred
focus_app
keys alt+s
sleep 1
no_xf86config4
[ ! -e /etc/X11/xorg.conf.d ] || fail "a save made $(ls /etc/X11/xorg.conf.d)"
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

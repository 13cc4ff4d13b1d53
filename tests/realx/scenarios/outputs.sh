# SPDX-License-Identifier: MIT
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
# The slider holds the product written to three decimals, 1.560 in single precision.
[ "$(atspi value 'Red gamma')" = "1.559999942779541" ] || fail "the red slider holds $(atspi value 'Red gamma')"
expect_window_within 1024 2048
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
expect_status "Another program had changed the gamma of DUMMY1 since; the sliders follow what it shows now. DUMMY1 shows red 9.600, green 0.084, blue 1.200, beyond the sliders' range of 0.100 to 5.000; they show the nearest they reach, and a move brings DUMMY1 into that range. Save and Apply at login stay off for DUMMY1 until then: the X server and xgamma take a gamma from 0.100 to 10.000 only."
expect_save_enabled no
# The note of the other program's change goes with each choice up to the window's next change.
keys alt+y Up Up
expect_status "Another program had changed the gamma since; the sliders follow what the monitors show now. The sliders set all displays again, red 1.200, green 1.200, blue 1.200. Each slider applies its value at once. DUMMY1 shows another gamma, red 9.600, green 0.084, blue 1.200. A move gives every display the sliders' gamma."
# A move on all displays gives both monitors the sliders' gamma, and Ctrl+0 a neutral screen.
keys alt+b Right
expect_status "Another program had changed the gamma since; the sliders follow what the monitors show now. Blue gamma 1.210 applied."
expect_gamma "1.200 1.200 1.210"
expect_ramp DUMMY1 "1.000 1.000 1.000 plain"
expect_ramp DUMMY0 "1.000 1.000 1.000 plain"
# Another program gives DUMMY1 a ramp of its own again; Ctrl+0 takes it too.
xrandr --output DUMMY1 --gamma 1.3:0.9:0.7
keys ctrl+0
expect_gamma "1.000 1.000 1.000"
expect_ramp DUMMY1 "1.000 1.000 1.000 plain"
expect_ramp DUMMY0 "1.000 1.000 1.000 plain"
# Undo brings back both layers as they were right before Ctrl+0: xgamma's 1.2/1.2/1.21, and the
# ramp the other program gave DUMMY1.
keys ctrl+z
expect_gamma "1.200 1.200 1.210"
expect_ramp DUMMY1 "1.300 0.900 0.700 plain"
# The chosen monitor goes off: back to all displays, on the one left.
keys alt+y Down Down
xrandr --output DUMMY1 --off
expect_status "DUMMY1 is off or unplugged; the sliders are back on all displays, red 1.200, green 1.200, blue 1.210."
expect_chooser none
expect_window_within 0 1024
keys alt+r Right
expect_gamma "1.210 1.200 1.210"

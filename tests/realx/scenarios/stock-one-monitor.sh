# SPDX-License-Identifier: MIT
# A stock system with one monitor: no configuration file, the dummy driver's Device in a
# package's snippet. Save keeps 0.5 in DUMMY0's own section, which the server restarted as a
# desktop starts it puts in DUMMY0's ramp; the window opened again shows 0.500, the product
# of xgamma's 1.000 and that ramp. Ctrl+0 gives a neutral screen, Ctrl+Z 0.5 again.
start_stock_xorg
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

# SPDX-License-Identifier: MIT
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

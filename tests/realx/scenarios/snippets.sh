# SPDX-License-Identifier: MIT
# No main file: each output's gamma goes to its own section, DUMMY1's in the administrator's
# snippet, DUMMY0's in the program's; the restarted server gives each what the window showed.
# With DUMMY1 chosen it takes the README's picture of two monitors.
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
expect_window_within 1024 2048
import -window "$window" "$output_dir/screenshot-two-displays.png"
echo "screenshot: $output_dir/screenshot-two-displays.png"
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

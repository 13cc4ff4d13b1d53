# SPDX-License-Identifier: MIT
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

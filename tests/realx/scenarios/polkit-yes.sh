# SPDX-License-Identifier: MIT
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

# SPDX-License-Identifier: MIT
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

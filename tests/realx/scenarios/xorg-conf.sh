# SPDX-License-Identifier: MIT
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

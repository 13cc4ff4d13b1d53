# SPDX-License-Identifier: MIT
# The server is started as a display manager starts it: without -config, finding its
# configuration as /etc/X11/xorg.conf, linked to the file the program saves.
cp "$here/fixture.conf" "$config"
ln -s XF86Config-4 /etc/X11/xorg.conf
start_xorg
grep -q 'Using config file: "/etc/X11/xorg.conf"' "$work/xorg.log" ||
    fail "Xorg did not read /etc/X11/xorg.conf"
start_app
focus_app
keys alt+r Right Right Right alt+e Left Left
expect_gamma "1.330 0.880 0.700"
keys alt+s
expect_saved_gamma "1.330 0.880 0.700"
cmp -s "$config.Backup" "$here/fixture.conf" || fail "the backup is not the previous file"
[ ! -e "$config.Quillbrankmoorset" ] || fail "the new file was left behind"
[ -L /etc/X11/xorg.conf ] || fail "the link to the configuration is gone"
expect_status "Saved red 1.330, green 0.880, blue 0.700 to the Monitor section \"mon\" of $config; the previous file is now $config.Backup."
stop_app
stop_servers
start_xorg
expect_gamma "1.330 0.880 0.700"

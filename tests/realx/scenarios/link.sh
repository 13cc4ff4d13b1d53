# SPDX-License-Identifier: MIT
# A link where the configuration should be is refused at start: a save would replace it.
cp "$here/fixture.conf" /etc/X11/xorg.conf
ln -s xorg.conf "$config"
start_xorg "$config"
start_app
expect_status "$gamma_read Save is off: $config is a symbolic link, which a save would replace by a file. Keep the configuration in $config as a plain file and link /etc/X11/xorg.conf to it instead, as \"Making the saved gamma last\" in /usr/share/doc/gammatune/README.md shows.$root_login"
expect_save_enabled no
focus_app
keys alt+s
sleep 1
[ -L "$config" ] || fail "the link was replaced"
cmp -s /etc/X11/xorg.conf "$here/fixture.conf" || fail "the configuration changed"

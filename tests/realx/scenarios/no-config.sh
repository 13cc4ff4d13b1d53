# SPDX-License-Identifier: MIT
# No XF86Config-4, and a server started on a file of its own choice, as its log in /var/log
# says: Save is on, for the server as the desktop starts it, and the window says that this
# server read another file.
xorg_log_in_var_log=1
cp "$here/fixture.conf" /etc/X11/server.conf
start_xorg /etc/X11/server.conf
start_app
expect_save_enabled yes
expect_status "$gamma_read There is no X server configuration file, so Save keeps the gamma of each display in a Monitor section of its own, which the X server reads from its folders of configuration snippets at its start. Save writes the gamma of DUMMY0 into a new file, /etc/X11/xorg.conf.d/90-gammatune.conf. The running X server's log, $(last_xorg_log), says it also read /etc/X11/server.conf, which a server started as the desktop starts it does not read: Save writes for such a start, so this server may not use the saved gamma.$root_login"

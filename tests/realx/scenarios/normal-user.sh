# SPDX-License-Identifier: MIT
# As started from the desktop menu: not root. A fresh tmpfs lets anybody create files, as
# /etc/X11 does not.
chmod 0755 /etc/X11
cp "$here/fixture.conf" "$config"
start_xorg "$config"
become_normal_user
start_app
expect_save_enabled yes
expect_announced Save "$problem: cannot open the lock file /run/gammatune-save.lock: Permission denied. Saving needs root: start the program with sudo gammatune. Installed from its package, gammatune saves with an administrator's password instead."
expect_printed_problem
expect_untouched "$here/fixture.conf"

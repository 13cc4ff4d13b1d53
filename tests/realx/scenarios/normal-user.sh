# SPDX-License-Identifier: MIT
# As started from a build tree by a normal user, with no helper to ask for a password: Save is
# off before it is pressed, and the line beside it gives the command that starts the program as
# root from where it runs. A fresh tmpfs lets anybody create files, as /etc/X11 does not.
chmod 0755 /etc/X11
cp "$here/fixture.conf" "$config"
start_xorg "$config"
become_normal_user
cd "$work"
start_app
expect_save_enabled no
line="label: Save is off: it would write $config, which only root may change here, and without pkexec and the installed save helper it cannot ask for an administrator's password. To save, start the program with sudo bin/gammatune."
grep -qxF "$line" <<<"$(atspi names)" || fail "the line beside Save is not '$line': $(atspi names)"
expect_untouched "$here/fixture.conf"

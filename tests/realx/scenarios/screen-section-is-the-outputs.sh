# SPDX-License-Identifier: MIT
# The Screen names the Monitor section that is also DUMMY0's own, as 14 of 78 real
# xorg.conf.d folders do: the server applies its Gamma twice on DUMMY0, so Save refuses, names
# the line to change, and leaves every file as it was.
private_system_snippets
chmod 0755 /etc/X11
mkdir -m 0755 /etc/X11/xorg.conf.d
printf 'Section "Device"\n\tIdentifier "card"\n\tDriver "dummy"\n\tVideoRam 64000\nEndSection\nSection "Monitor"\n\tIdentifier "DUMMY0"\nEndSection\nSection "Screen"\n\tIdentifier "s"\n\tDevice "card"\n\tMonitor "DUMMY0"\nEndSection\n' \
    >/etc/X11/xorg.conf.d/10-screen.conf
cp -a /etc/X11/xorg.conf.d "$work/before.d"
start_xorg_as_desktop
start_app
focus_app
keys alt+g Right
expect_announced Save "Nothing was saved: the Monitor section \"DUMMY0\" in /etc/X11/xorg.conf.d/10-screen.conf gives the screen its gamma and is also DUMMY0's own, so the X server would apply the gamma twice on DUMMY0, which would then not show what was saved. Let the Screen section's Monitor entry name another Monitor section, then save again."
diff -r "$work/before.d" /etc/X11/xorg.conf.d >/dev/null || fail "a snippet changed"
no_xf86config4

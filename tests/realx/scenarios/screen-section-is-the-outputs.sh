# SPDX-License-Identifier: MIT
# The Screen names the Monitor section that is also DUMMY0's own, as 14 of 78 real
# xorg.conf.d folders do: the server applies its Gamma twice on DUMMY0, so Save writes there the
# square root of what DUMMY0 shows, and gives the other outputs what keeps theirs.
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
expect_announced Save "Saved red 1.010, green 1.010, blue 1.010 to the Monitor section \"DUMMY0\" of /etc/X11/xorg.conf.d/10-screen.conf; the previous file is now /etc/X11/xorg.conf.d/10-screen.conf.Backup. So that every other output keeps the gamma it shows, its own Monitor section got the gamma it needs, in /etc/X11/xorg.conf.d/90-gammatune.conf."
grep -qF "$(printf '\tGamma\t\t1.005 1.005 1.005')" /etc/X11/xorg.conf.d/10-screen.conf ||
    fail "the screen's section did not get the root of 1.010: $(cat /etc/X11/xorg.conf.d/10-screen.conf)"
cmp -s "$work/before.d/10-screen.conf" /etc/X11/xorg.conf.d/10-screen.conf.Backup ||
    fail "the backup is not the file as it was"
no_xf86config4

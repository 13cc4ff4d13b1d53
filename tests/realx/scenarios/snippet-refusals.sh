# SPDX-License-Identifier: MIT
# Where no save may write, the window says why and nothing changes: a package's section (Save
# off), a linked snippet; and a section shared with the screen, which Save solves for.
stock_snippets
start_xorg_as_desktop
printf 'Section "Monitor"\n\tIdentifier "DUMMY0"\nEndSection\n' >/usr/share/X11/xorg.conf.d/40-vendor.conf
start_app
# No save can write a package's section: Save is off, the line beside it says what to add.
focus_app
keys alt+g Right
expect_save_enabled no
line="label: Save cannot keep the gamma here: the Monitor section \"DUMMY0\" is in /usr/share/X11/xorg.conf.d/40-vendor.conf, which belongs to a package. To keep the gamma, add the line \"Gamma 1.010 1.010 1.010\" to the Monitor section \"DUMMY0\" of /usr/share/X11/xorg.conf.d/40-vendor.conf yourself; an update of the package may undo it."
grep -qxF "$line" <<<"$(atspi names)" || fail "the line beside Save is not '$line': $(atspi names)"
rm /usr/share/X11/xorg.conf.d/40-vendor.conf
stop_app
start_app
# A gamma to save: at 1.000 nothing needs saving for a section without a Gamma.
focus_app
keys alt+g Right
mv /etc/X11/xorg.conf.d/50-right.conf /etc/X11/right.conf
ln -s ../right.conf /etc/X11/xorg.conf.d/50-right.conf
expect_announced Save "Nothing was saved: /etc/X11/xorg.conf.d/50-right.conf is a symbolic link, which a save would replace by a file. Put the file itself in /etc/X11/xorg.conf.d instead of the link, then save again."
[ ! -e /etc/X11/xorg.conf.d/90-gammatune.conf ] || fail "the program's snippet was made"
rm /etc/X11/xorg.conf.d/50-right.conf
mv /etc/X11/right.conf /etc/X11/xorg.conf.d/50-right.conf
printf 'Section "Screen"\n\tIdentifier "s"\n\tDevice "card"\n\tMonitor "DUMMY1"\nEndSection\n' >/etc/X11/xorg.conf.d/60-screen.conf
cp -a /etc/X11/xorg.conf.d "$work/before.d"
focus_app
keys alt+y Down Down
expect_chooser "Display: DUMMY1"
expect_announced Save "Saved red 1.020, green 1.020, blue 1.020 to the Monitor section \"DUMMY1\" of /etc/X11/xorg.conf.d/50-right.conf; the previous file is now /etc/X11/xorg.conf.d/50-right.conf.Backup. So that every other output keeps the gamma it shows, its own Monitor section got the gamma it needs, in /etc/X11/xorg.conf.d/90-gammatune.conf."
cmp -s "$work/before.d/50-right.conf" /etc/X11/xorg.conf.d/50-right.conf.Backup ||
    fail "the backup is not the file as it was"
no_xf86config4

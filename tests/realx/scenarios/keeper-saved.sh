# SPDX-License-Identifier: MIT
# No login entry: the system's autostart entry starts the keeper, which ends at once where
# nothing is saved for any monitor, and gives DUMMY1, plugged in after the server started,
# the gamma saved for it.
cp "$here/fixture.conf" "$config"
mkdir -p /etc/X11/xorg.conf.d
start_xorg "$config"
become_normal_user
system_entry="$here/../../packaging/org.gammatune.apply.desktop"
run_entry "$system_entry"
eventually keeper_ended || fail "a keeper with nothing to keep did not end"
keeper_says "nothing is kept or saved for any monitor of display $DISPLAY; the keeper ends" ||
    fail "the keeper said: $(cat "$work/keeper.out")"
printf 'Section "Monitor"\n\tIdentifier "DUMMY1"\n\tGamma 1.2 1.0 1.0\nEndSection\n' \
    >/etc/X11/xorg.conf.d/90-gammatune.conf
start_entry_keeper "$system_entry"
plug_second_output
expect_ramp DUMMY1 "1.200 1.000 1.000 plain"
expect_ramp DUMMY0 "1.000 1.000 1.000 plain"

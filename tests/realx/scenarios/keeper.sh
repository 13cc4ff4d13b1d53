# SPDX-License-Identifier: MIT
# DUMMY1 kept at 1.2/1.0/1.0 by the login entry, the server started with DUMMY1 off, the
# keeper started as the entry starts it: DUMMY1 plugged in gets its gamma, and again after a
# change of its mode where its ramp is neutral, but not while it stays as it is; DUMMY0 keeps its
# own. A second keeper
# ends at once; removing the entry ends the first.
cp "$here/fixture.conf" "$config"
start_xorg "$config"
become_normal_user
write_entry "DUMMY1 1.200 1.000 1.000" NoDisplay=true
start_entry_keeper "$entry"
plug_second_output
expect_ramp DUMMY1 "1.200 1.000 1.000 plain"
expect_ramp DUMMY0 "1.000 1.000 1.000 plain"
# A move of the user's own stays; a new mode brings the kept gamma back to a neutral ramp.
xrandr --output DUMMY1 --gamma 1:1:1
sleep 0.5
expect_ramp DUMMY1 "1.000 1.000 1.000 plain"
xrandr --addmode DUMMY1 800x600
xrandr --output DUMMY1 --mode 800x600
expect_ramp DUMMY1 "1.200 1.000 1.000 plain"
second=$("${as_user[@]}" "${session_env[@]}" "$program" --keep 2>&1) ||
    fail "a second keeper failed: $second"
[ "$second" = "gammatune: a keeper already keeps the gamma of display $DISPLAY; this one ends" ] ||
    fail "a second keeper said '$second'"
kill -0 "$keeper_pid" || fail "the first keeper ended"
rm "$entry"
eventually keeper_ended || fail "the keeper did not end when its entry went"
keeper_says "the login entry is gone, and nothing is saved for any monitor of display $DISPLAY; the keeper ends" ||
    fail "the keeper said: $(cat "$work/keeper.out")"

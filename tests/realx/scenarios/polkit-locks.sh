# SPDX-License-Identifier: MIT
# Another user holds every lock it can get on what a save touches: the save goes on at once.
cp "$here/fixture.conf" "$config.Backup"
polkit_session 65534
setpriv --reuid=1 --regid=1 --clear-groups /usr/bin/python3 "$scripts/locker.py" "$config" \
    >"$work/locker.out" 2>&1 &
system_pids+=($!)
eventually grep -qx held "$work/locker.out" || fail "the locks could not be taken: $(cat "$work/locker.out")"
start_app
started=$(date +%s)
expect_announced Save "Waiting for authorisation to save red 1.300, green 0.900, blue 0.700 to $config…
Saved red 1.300, green 0.900, blue 0.700 to the Monitor section \"mon\" of $config; the previous file is now $config.Backup. The X server reads /etc/X11/xorg.conf, which is not this file: see \"Making the saved gamma last\" in /usr/share/doc/gammatune/README.md."
[ $(($(date +%s) - started)) -le 3 ] || fail "the save waited for another user's lock"

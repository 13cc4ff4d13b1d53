# SPDX-License-Identifier: MIT
# DUMMY1 kept at 1.2 and tuned live to 1.35: a mode change, a move, and off and on again on the same CRTC leave its tuning, as the server keeps the ramp; after bursts of such changes while the keeper is stopped (SIGSTOP), a neutral ramp gets the kept gamma once, a tuned one stays. The README's pgrep finds the keeper and its pkill ends it with one line; a keeper whose display closes says so in one line and ends with status 0.
cp "$here/fixture.conf" "$config"
start_xorg "$config"
plug_second_output
xrandr --addmode DUMMY1 800x600
become_normal_user
write_entry "DUMMY1 1.200 1.000 1.000"
start_entry_keeper "$entry"
expect_ramp DUMMY1 "1.200 1.000 1.000 plain"

xrandr --output DUMMY1 --gamma 1.35:1:1
for change in "--mode 800x600" "--pos 0x768" "--off" "--mode 1024x768 --right-of DUMMY0"; do
    # shellcheck disable=SC2086
    xrandr --output DUMMY1 $change
    sleep 0.3
    [ "$change" = "--off" ] || expect_ramp DUMMY1 "1.350 1.000 1.000 plain"
done

# While the keeper is stopped (SIGSTOP), a burst of changes: a neutral ramp gets the kept gamma
# once the keeper goes on, a tuned one keeps the tuning, however the burst ends.
keeper=$keeper_pid
burst() {
    for _ in $(seq 25); do
        xrandr --output DUMMY1 --mode 800x600 --pos 1024x100
        xrandr --output DUMMY1 --mode 1024x768 --right-of DUMMY0
    done
    xrandr --output DUMMY1 --off
    xrandr --output DUMMY1 --mode 1024x768 --right-of DUMMY0
    xrandr --output DUMMY1 --pos "$1"
}
for case in "1:1:1 1.200" "1.35:1:1 1.350" "1:1:1 1.200"; do
    read -r set shows <<<"$case"
    kill -STOP "$keeper"
    xrandr --output DUMMY1 --gamma "$set"
    burst 1024x50
    kill -CONT "$keeper"
    sleep 0.5
    expect_ramp DUMMY1 "$shows 1.000 1.000 plain"
done
[ "$(grep -c 'gave it red 1.200' "$work/keeper.out")" -eq 2 ] ||
    fail "the keeper gave DUMMY1 its gamma other than twice: $(cat "$work/keeper.out")"

# The README's commands, word for word, in a process namespace of this run's own, so that no
# other keeper on the machine is seen or stopped.
readme_command() { grep -o "\`$1 [^\`]*\`" "$here/../../README.md" | head -n 1 | tr -d '`'; }
find_it=$(readme_command pgrep) stop_it=$(readme_command pkill)
[ -n "$find_it" ] && [ -n "$stop_it" ] || fail "the README names no pgrep or pkill command"
kill "$keeper_pid"
eventually keeper_ended || fail "the keeper did not end on SIGTERM"
keeper_says "gammatune: stopped by SIGTERM; the keeper of display $DISPLAY ends" ||
    fail "the keeper said: $(cat "$work/keeper.out")"
alone="$work/runtime/keeper-alone.out"
"${as_user[@]}" "${session_env[@]}" unshare --user --map-current-user --pid --fork --mount \
    --mount-proc sh -c "
        '$program' --keep >'$alone' 2>&1 &
        for i in \$(seq 50); do grep -q keeping '$alone' && break; sleep 0.1; done
        $find_it | grep -q ' .*gammatune-keeper' || { echo 'pgrep found nothing'; exit 1; }
        $stop_it || { echo 'pkill matched nothing'; exit 1; }
        wait" || fail "the README's commands failed: $(cat "$alone")"
grep -qxF "gammatune: stopped by SIGTERM; the keeper of display $DISPLAY ends" "$alone" ||
    fail "the keeper stopped by pkill said: $(cat "$alone")"

# The display closes: one line, status 0.
: >"$work/keeper.out"
run_entry "$entry"
eventually keeper_says "keeping" || fail "the keeper did not start again"
stop_servers
status=0
wait "$keeper_pid" || status=$?
[ "$status" -eq 0 ] || fail "the keeper ended with status $status when its display closed"
keeper_says "gammatune: display $DISPLAY closed; the keeper ends" ||
    fail "the keeper said: $(cat "$work/keeper.out")"

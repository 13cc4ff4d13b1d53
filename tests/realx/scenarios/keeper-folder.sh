# SPDX-License-Identifier: MIT
# The keeper's folder changes, a table: another file written a hundred times, the entry replaced by rename as the window writes it, edited in place with a bad value beside, hidden (Hidden=true), removed, the folder removed and made again with the entry in it; each change is taken once, with the right value, and then the keeper uses no processor time over a one-second idle spell.
cp "$here/fixture.conf" "$config"
mkdir -p /etc/X11/xorg.conf.d
# A gamma saved for DUMMY0 keeps the keeper on while the entry is gone.
printf 'Section "Monitor"\n\tIdentifier "DUMMY0"\n\tGamma 1.1\nEndSection\n' \
    >/etc/X11/xorg.conf.d/90-gammatune.conf
start_xorg "$config"
plug_second_output
become_normal_user
folder=$(dirname "$entry")
as_owner() { "${as_user[@]}" "${session_env[@]}" sh -c "$1"; }
write_entry "DUMMY1 1.200 1.000 1.000"
start_entry_keeper "$entry"
expect_ramp DUMMY1 "1.200 1.000 1.000 plain"

ticks() { awk '{ print $14 + $15 }' "/proc/$keeper_pid/stat"; }
told() { grep -cF "$1" "$work/keeper.out" || true; }
# Each row: what is done in the folder, the ramp DUMMY1 then shows, a line the keeper then says
# once and only once (or nothing new where "-").
steps=(
    "for i in \$(seq 100); do echo \$i >'$folder/other.desktop'; done|1.200|-"
    "printf '%s' \"\$1\" >'$entry.new' && mv '$entry.new' '$entry'|1.300|gave DUMMY1 red 1.300"
    "printf '%s' \"\$2\" >'$entry'|1.400|gave DUMMY1 red 1.400"
    "printf '%s' \"\$4\" >'$entry.new' && mv '$entry.new' '$entry'|1.400|is hidden (Hidden=true): nothing of it is applied"
    "rm '$entry'|1.400|-"
    "rm -r '$folder'|1.400|-"
    "mkdir -m 0700 '$folder' && printf '%s' \"\$3\" >'$entry'|1.250|gave DUMMY1 red 1.250"
)
texts=("$(entry_text "DUMMY1 1.300 1.000 1.000")"
    "$(entry_text "DUMMY1 1.400 1.000 1.000 DUMMY2 1,5 1 1")"
    "$(entry_text "DUMMY1 1.250 1.000 1.000")"
    "$(entry_text "DUMMY1 1.500 1.000 1.000")"$'\nHidden=true\n')
for step in "${steps[@]}"; do
    IFS='|' read -r change red line <<<"$step"
    lines=$(wc -l <"$work/keeper.out")
    "${as_user[@]}" "${session_env[@]}" sh -c "$change" sh "${texts[@]}" ||
        fail "could not do: $change"
    expect_ramp DUMMY1 "$red 1.000 1.000 plain"
    if [ "$line" != "-" ]; then
        eventually keeper_says "$line" || fail "after '$change' the keeper did not say '$line'"
    fi
    sleep 0.3
    kill -0 "$keeper_pid" || fail "the keeper ended after '$change'"
    new=$(tail -n +"$((lines + 1))" "$work/keeper.out")
    if [ "$line" = "-" ]; then
        [ -z "$new" ] || fail "after '$change' the keeper said: $new"
    else
        [ "$(grep -cF "$line" <<<"$new")" -eq 1 ] || fail "after '$change' the keeper said: $new"
    fi
    # Once the change is taken (on a loaded machine the keeper may still be at it), a second of
    # idleness without a tick; a keeper that keeps waking never gets there.
    spells=0
    for _ in $(seq 5); do
        before=$(ticks)
        sleep 1
        after=$(ticks)
        [ "$after" -eq "$before" ] && break
        spells=$((spells + 1))
    done
    [ "$after" -eq "$before" ] ||
        fail "after '$change' the keeper used processor time in each of $spells idle seconds"
done
[ "$(told 'DUMMY2 "1,5", which is not a number')" -eq 1 ] ||
    fail "the bad value was not named once: $(cat "$work/keeper.out")"

# SPDX-License-Identifier: MIT
# The login entry keeps what all displays and DUMMY1 show; Apply at login starts a
# keeper at once, which gives DUMMY1 its gamma back in this session; at login the entry restores
# both, so that DUMMY1 shows again what it showed.
needs desktop-file-validate
cp "$here/fixture.conf" "$config"
start_xorg "$config"
plug_second_output
become_normal_user
start_app
focus_app
keys alt+r Right alt+l
eventually test -f "$entry" || fail "no autostart entry was written"
keys alt+y Down Down alt+b Left Left alt+l
expect_status "Your login will apply red 1.310, green 0.900, blue 0.680 to DUMMY1: written to $entry. The keeper the entry starts gives it to DUMMY1 again each time DUMMY1 is plugged in or turned on in your session."
desktop-file-validate "$entry" || fail "the entry does not validate"
# The keeper Apply at login started, this run's alone (by its home), gives a neutral DUMMY1 its
# gamma back at a change of mode, then ends with the session.
session_keeper() {
    local pid
    for pid in $(pgrep -u 65534 -f gammatune-keeper); do
        tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "HOME=$work/home" && echo "$pid"
    done
}
eventually grep -qF "keeping the gamma of display $DISPLAY for DUMMY1" "$work/app.err" ||
    fail "Apply at login started no keeper for DUMMY1: $(cat "$work/app.err")"
xrandr --output DUMMY1 --gamma 1:1:1
xrandr --addmode DUMMY1 800x600
xrandr --output DUMMY1 --mode 800x600
# Blue shows 0.680 again: 0.971 or 0.972 over xgamma's 0.700, as the server read it back.
shows_kept_again() { case "$(ramp_of DUMMY1)" in "1.000 1.000 0.97"[12]" plain") ;; *) false ;; esac; }
eventually shows_kept_again || fail "DUMMY1's ramp is '$(ramp_of DUMMY1)' after its mode changed"
stop_app
# shellcheck disable=SC2046
kill $(session_keeper)
no_session_keeper() { [ -z "$(session_keeper)" ]; }
eventually no_session_keeper || fail "the session's keeper did not end"
xgamma -gamma 1 2>/dev/null
xrandr --output DUMMY1 --gamma 1:1:1
expect_ramp DUMMY1 "1.000 1.000 1.000 plain"
run_entry "$entry"
expect_gamma "1.310 0.900 0.700"
expect_ramp DUMMY1 "1.000 1.000 0.971 plain"
# Don't apply at login, as the window does it, ends the keeper.
rm "$entry"
eventually keeper_ended || fail "the keeper did not end when its entry went"

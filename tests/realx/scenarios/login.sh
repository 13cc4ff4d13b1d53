# SPDX-License-Identifier: MIT
# Apply at login as a normal user: the entry is written with the right owner and modes and
# validates; the keeper Apply at login starts, and at a login the one the entry starts, applies
# the gamma, then ends with nothing more to keep.
needs desktop-file-validate
cp "$here/fixture.conf" "$config"
start_xorg "$config"
become_normal_user
start_app
focus_app
keys alt+r Right alt+b Left Left
expect_gamma "1.310 0.900 0.680"
keys alt+l
eventually test -f "$entry" || fail "no autostart entry was written"
expect_status "Your login will apply red 1.310, green 0.900, blue 0.680: written to $entry. The keeper the entry starts gives each monitor plugged in or turned on in your session what it showed when you pressed Apply at login."
[ "$(atspi headline)" = "Your login will apply red 1.310, green 0.900, blue 0.680: written to $entry." ] ||
    fail "the headline is '$(atspi headline)'"
[ "$(stat -c %U:%a "$work/home/.config" "$work/home/.config/autostart" "$entry" | tr '\n' ' ')" = \
  "nobody:700 nobody:700 nobody:644 " ] || fail "the entry or its folders have the wrong owner or mode"
desktop-file-validate "$entry" || fail "the entry does not validate"
[ "$(atspi enabled "Don't apply at login")" = yes ] || fail "the entry cannot be removed"
# The keeper Apply at login started has applied it too, and with no monitor's own gamma to keep,
# ended.
eventually grep -qF "the login entry keeps the gamma of all displays alone" "$work/app.err" ||
    fail "Apply at login started no keeper, or it did not end: $(cat "$work/app.err")"
# A login: the display starts neutral and the session runs the entry's command, the keeper,
# which applies it; with no monitor's own gamma to keep, it then ends.
xgamma -gamma 1 2>/dev/null
expect_gamma "1.000 1.000 1.000"
run_entry "$entry"
expect_gamma "1.310 0.900 0.680"
eventually keeper_ended || fail "the keeper did not end: $(cat "$work/keeper.out")"

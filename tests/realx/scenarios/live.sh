# SPDX-License-Identifier: MIT
# Each slider and the combined one applies while moved: xgamma reports what the window shows,
# the log holds each command and its Setting line, and Undo and Redo step back and on as a
# screen reader hears them.
cp "$here/fixture.conf" "$config"
start_xorg "$config"
start_app
focus_app
keys alt+r Right Right Right
expect_gamma "1.330 0.900 0.700"
keys alt+g End
expect_gamma "5.000 5.000 5.000"
expected=$(printf '%s\n' "xgamma -rgamma 1.310" "Setting rgamma to 1.310" \
    "xgamma -rgamma 1.320" "Setting rgamma to 1.320" \
    "xgamma -rgamma 1.330" "Setting rgamma to 1.330" \
    "xgamma -gamma 5.000" "Setting gamma to 5.000")
logged=$(grep -E '^(xgamma -|Setting )' "$work/app.err" || true)
[ "$logged" = "$expected" ] || fail "the log holds:
$logged"
expect_status "Gamma 5.000 applied to red, green and blue."
# Undo takes each change back, down to the gamma at start, as a screen reader hears it.
keys ctrl+z
expect_gamma "1.330 0.900 0.700"
keys ctrl+z ctrl+z ctrl+z
expect_gamma "1.300 0.900 0.700"
expect_status "Undone: red 1.300, green 0.900, blue 0.700 applied again."
[ "$(atspi menu-enabled Undo)" = no ] || fail "Undo is on at the gamma at start"
keys ctrl+shift+z
expect_gamma "1.310 0.900 0.700"

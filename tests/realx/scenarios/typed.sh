# SPDX-License-Identifier: MIT
# A value typed in a field is applied on Enter and held by the slider as typed.
cp "$here/fixture.conf" "$config"
start_xorg "$config"
start_app
focus_app
# Alt+R focuses the red slider; Tab goes on to its field.
keys alt+r Tab ctrl+a
xdotool type --delay 30 "1.234"
keys Return
expect_gamma "1.234 0.900 0.700"
[ "$(atspi value 'Red gamma')" = "1.2339999675750732" ] ||
    fail "the red slider holds $(atspi value 'Red gamma'), not the typed 1.234"

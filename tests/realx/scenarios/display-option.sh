# SPDX-License-Identifier: MIT
# Started with -display B while DISPLAY names A: the window, the gamma it reads and every
# move are B's; A's gamma stays as it was.
cp "$here/fixture.conf" "$config"
start_xorg "$config"
first=$DISPLAY
sed 's/Gamma .*/Gamma 0.8 0.8 0.8/' "$here/fixture.conf" >"$work/second.conf"
start_xorg "$work/second.conf"
second=$DISPLAY
[ "$first" != "$second" ] || fail "both servers are on $first"
launcher=(env DISPLAY="$first")
program_args=(-display "$second")
start_app
focus_app
expect_status "The display's gamma is red 0.800, green 0.800, blue 0.800. Each slider applies its value at once.$root_login"
keys alt+r Right
expect_gamma "0.810 0.800 0.800"
[ "$(DISPLAY=$first display_gamma)" = "1.300 0.900 0.700" ] ||
    fail "the first display's gamma changed to $(DISPLAY=$first display_gamma)"

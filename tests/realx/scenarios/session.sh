# SPDX-License-Identifier: MIT
# A user's session on a stock system with two monitors: another program moves xgamma and the
# window follows and says so; one monitor tuned and kept with Apply at login, all displays saved
# as root (into each monitor's own section), the server restarted as a desktop does and the login
# entry run as a login runs it: no gamma is applied twice, and after each step every monitor
# shows, xgamma times its ramp, what the window shows.
stock_snippets
start_xorg_as_desktop
become_normal_user
# What OUTPUT shows, xgamma's gamma times its own ramp, to three decimals.
shown_on() {
    local screen ramp
    read -r -a screen <<<"$(display_gamma)"
    read -r -a ramp <<<"$(ramp_of "$1")"
    awk -v r="${screen[0]}" -v g="${screen[1]}" -v b="${screen[2]}" \
        -v rr="${ramp[0]}" -v rg="${ramp[1]}" -v rb="${ramp[2]}" \
        'BEGIN { printf "%.3f %.3f %.3f\n", r * rr, g * rg, b * rb }'
}
sliders() {
    local name
    for name in 'Red gamma' 'Green gamma' 'Blue gamma'; do atspi value "$name"; done |
        awk '{ printf "%s%.3f", sep, $1; sep = " " } END { print "" }'
}
# Within a thousandth on each channel: a ramp reads back to about that.
near() {
    awk -v a="$1" -v b="$2" 'BEGIN { split(a, x, " "); split(b, y, " ");
        for (i = 1; i <= 3; i++) if (x[i] - y[i] > 0.0015 || y[i] - x[i] > 0.0015) exit 1 }'
}
expect_shown() {
    near "$(shown_on "$1")" "$2" || fail "$1 shows '$(shown_on "$1")', expected '$2'"
}
expect_sliders() {
    near "$(sliders)" "$1" || fail "the sliders show '$(sliders)', expected '$1'"
}
start_app
focus_app
# Another program sets xgamma; a step of red starts from what red shows, and leaves green and
# blue as the monitors show them: once as the focus comes to red, once as the step is taken.
xgamma -gamma 1.2 2>/dev/null
keys alt+r Right
expect_gamma "1.210 1.200 1.200"
eventually test "$(atspi headline)" = "Another program had changed the gamma since; the sliders follow what the monitors show now." ||
    fail "the headline is '$(atspi headline)'"
xgamma -gamma 1.5 2>/dev/null
keys Right
expect_gamma "1.510 1.500 1.500"
eventually test "$(atspi headline)" = "Another program had changed the gamma since; the sliders follow what the monitors show now." ||
    fail "the headline is '$(atspi headline)'"
expect_sliders "1.510 1.500 1.500"
expect_shown DUMMY0 "1.510 1.500 1.500"
expect_shown DUMMY1 "1.510 1.500 1.500"
# DUMMY1 tuned alone, kept for the login; then all displays kept too.
keys alt+y Down Down
expect_chooser "Display: DUMMY1"
keys alt+b Left alt+l
eventually test -f "$entry" || fail "no autostart entry was written"
expect_sliders "1.510 1.500 1.490"
expect_shown DUMMY1 "1.510 1.500 1.490"
keys alt+y Up Up alt+l
expect_status "Your login will apply red 1.510, green 1.500, blue 1.500: written to $entry. The keeper the entry starts gives each monitor plugged in or turned on in your session what it showed when you pressed Apply at login."
expect_shown DUMMY0 "1.510 1.500 1.500"
expect_shown DUMMY1 "1.510 1.500 1.490"
stop_app
# Root saves all displays: what each monitor shows goes into its own section.
user_as=("${as_user[@]}")
as_user=()
start_app
focus_app
keys alt+s
own=/etc/X11/xorg.conf.d/90-gammatune.conf
eventually test -f "$own" || fail "Save made no snippet: $(atspi status)"
stop_app
# The next session: the server restarted as a desktop does gives each monitor its saved gamma in
# its ramp; then the login entry runs as a login runs it, and finds nothing missing.
restart_xorg_as_desktop
expect_gamma "1.000 1.000 1.000"
# To the thousandth: the save took what DUMMY1 shows from its ramp at full precision.
expect_ramp DUMMY1 "1.510 1.500 1.490 plain"
expect_shown DUMMY0 "1.510 1.500 1.500"
expect_shown DUMMY1 "1.510 1.500 1.490"
as_user=("${user_as[@]}")
run_entry "$entry"
eventually keeper_says "keeping the gamma of display $DISPLAY" ||
    fail "the keeper did not start keeping: $(cat "$work/keeper.out")"
expect_gamma "1.000 1.000 1.000"
expect_shown DUMMY0 "1.510 1.500 1.500"
expect_shown DUMMY1 "1.510 1.500 1.490"
start_app
focus_app
expect_sliders "1.510 1.500 1.500"
keys alt+y Down Down
expect_chooser "Display: DUMMY1"
expect_sliders "1.510 1.500 1.490"
expect_shown DUMMY1 "1.510 1.500 1.490"
# Idle, the window and the keeper take no processor time.
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
window_before=$(ticks "$app_pid") keeper_before=$(ticks "$keeper_pid")
sleep 1
[ "$(ticks "$app_pid")" = "$window_before" ] || fail "the idle window took processor time"
[ "$(ticks "$keeper_pid")" = "$keeper_before" ] || fail "the idle keeper took processor time"

# SPDX-License-Identifier: MIT
# The desktop's agent asks, the user reads the dialog a while, then cancels it; the window
# answers all the while.
polkit_session 2
start_app
start_agent "$app_pid" 4
atspi press Save
expect_status "Waiting for authorisation to save red 1.300, green 0.900, blue 0.700 to $config…"
expect_save_enabled no
focus_app
started=$(date +%s)
keys alt+r Right
expect_gamma "1.310 0.900 0.700"
[ $(($(date +%s) - started)) -le 3 ] || fail "the slider waited for the authorisation"
grep -q "asked: org.gammatune.save" "$work/agent.out" || fail "the agent was not asked"
for _ in $(seq 150); do status_is "Nothing was saved: the authorisation was cancelled." && break; sleep 0.1; done
expect_status "Nothing was saved: the authorisation was cancelled."
expect_save_enabled yes
expect_printed_problem
expect_untouched "$here/fixture.conf"

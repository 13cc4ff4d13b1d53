# SPDX-License-Identifier: MIT
# No rule answers for this user and no agent runs to ask for the password.
polkit_session 2
start_app
expect_announced Save "Waiting for authorisation to save red 1.300, green 0.900, blue 0.700 to $config…
Nothing was saved: no authentication agent is running to ask for an administrator's password. Start your desktop's authentication agent and save again, or start the program with sudo gammatune."
expect_printed_problem
expect_untouched "$here/fixture.conf"

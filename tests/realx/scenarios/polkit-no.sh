# SPDX-License-Identifier: MIT
# polkit refuses this user (as a wrong password does).
polkit_session 1
start_app
expect_announced Save "Waiting for authorisation to save red 1.300, green 0.900, blue 0.700 to $config…
Nothing was saved: you are not authorised to change the X server's configuration."
expect_printed_problem
expect_untouched "$here/fixture.conf"

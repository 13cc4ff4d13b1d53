# SPDX-License-Identifier: MIT
# Reset, and Ctrl+0 from anywhere, gives the neutral 1.000 back after the gamma was taken to its
# lowest.
cp "$here/fixture.conf" "$config"
start_xorg "$config"
start_app
focus_app
keys alt+g Home
expect_gamma "0.100 0.100 0.100"
keys ctrl+0
expect_gamma "1.000 1.000 1.000"

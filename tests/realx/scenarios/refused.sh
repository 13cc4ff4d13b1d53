# SPDX-License-Identifier: MIT
# A save that cannot create its new file (a read-only /etc/X11) says why on the status line and
# standard output, leaves the file as it was, and the window goes on working.
cp "$here/fixture.conf" "$config"
start_xorg "$config"
start_app
focus_app
mount -o remount,ro /etc/X11
keys alt+s
expect_printed_problem
expect_status "$problem: cannot create $config.Quillbrankmoorset: Read-only file system."
cmp -s "$config" "$here/fixture.conf" || fail "the configuration changed"
kill -0 "$app_pid" 2>/dev/null || fail "the program ended"
keys alt+b Right
expect_gamma "1.300 0.900 0.710"

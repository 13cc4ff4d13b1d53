# SPDX-License-Identifier: MIT
# The Screen section names no Monitor section: the server would ignore any Gamma line.
cp "$here/fixture.conf" "$work/server.conf"
grep -v 'Monitor     "mon"' "$here/fixture.conf" >"$config"
cp "$config" "$work/before.conf"
start_xorg "$work/server.conf"
start_app
expect_announced Save "Nothing was saved: the Screen section \"scr\" of $config has no Monitor entry, so the X server uses its default monitor and would ignore a Gamma line. Add a Monitor \"…\" entry that names your Monitor section to it, then save again."
expect_printed_problem
expect_untouched "$work/before.conf"

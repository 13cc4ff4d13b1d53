# SPDX-License-Identifier: MIT
# Started by a launcher that set SIGCHLD to be ignored, which exec passes on: xgamma's
# failures must still read as failures.
cp "$here/fixture.conf" "$config"
start_xvfb
launcher=(/usr/bin/python3 -c 'import os, signal, sys
signal.signal(signal.SIGCHLD, signal.SIG_IGN)
os.execv(sys.argv[1], sys.argv[1:])')
start_app
expect_status "This display's gamma cannot be read or changed: xgamma says \"Unable to query video extension version\" (exit status 2). Displays without the XFree86-VidModeExtension, such as Xvfb, VNC and most remote displays, have no gamma that can be set.$save_off$root_login"
expect_save_enabled no
focus_app
keys alt+s
sleep 1
expect_untouched "$here/fixture.conf"

# SPDX-License-Identifier: MIT
# XWayland under a headless Weston: the window says the compositor owns the gamma and Save stays
# off.
command -v weston >/dev/null && command -v Xwayland >/dev/null ||
    { echo "SKIPPED: weston and Xwayland are not installed"; exit 77; }
cp "$here/fixture.conf" "$config"
start_xwayland
start_app
expect_status "This is a Wayland session: the Wayland compositor owns the display's gamma, and xgamma has no effect here. Use the desktop's own colour settings instead.$save_off"
expect_save_enabled no

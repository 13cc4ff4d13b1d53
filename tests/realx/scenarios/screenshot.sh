# SPDX-License-Identifier: MIT
# The window on Xorg after a move, taken as the README's picture; a blank or uniform picture
# fails.
cp "$here/fixture.conf" "$config"
start_xorg "$config"
start_app
focus_app
keys alt+r Right
expect_gamma "1.310 0.900 0.700"
shot="$output_dir/screenshot.png"
import -window "$window" "$shot"
colours=$(convert "$shot" -format '%k' info:)
spread=$(convert "$shot" -colorspace gray -format '%[fx:standard_deviation]' info:)
[ "$colours" -ge 16 ] && awk -v s="$spread" 'BEGIN { exit !(s > 0.05) }' ||
    fail "the screenshot is blank or uniform ($colours colours, spread $spread)"
echo "screenshot: $shot ($colours colours)"

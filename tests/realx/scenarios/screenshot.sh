# SPDX-License-Identifier: MIT
# The window on Xorg started as a stock system starts it (no configuration file, the dummy
# driver's Device in a package's snippet) after a move, taken as the README's picture; a blank
# or uniform picture fails.
start_stock_xorg
xgamma -rgamma 1.3 -ggamma 0.9 -bgamma 0.7 2>/dev/null
start_app
focus_app
keys alt+r Right
expect_gamma "1.310 0.900 0.700"
[ "$(atspi save-line)" = "Save writes /etc/X11/xorg.conf.d/90-gammatune.conf." ] ||
    fail "the line beside Save says '$(atspi save-line)'"
shot="$output_dir/screenshot.png"
import -window "$window" "$shot"
colours=$(convert "$shot" -format '%k' info:)
spread=$(convert "$shot" -colorspace gray -format '%[fx:standard_deviation]' info:)
[ "$colours" -ge 16 ] && awk -v s="$spread" 'BEGIN { exit !(s > 0.05) }' ||
    fail "the screenshot is blank or uniform ($colours colours, spread $spread)"
echo "screenshot: $shot ($colours colours)"

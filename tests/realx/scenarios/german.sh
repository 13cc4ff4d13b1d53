# SPDX-License-Identifier: MIT
# The window in German, read as a screen reader reads it; what it does is what it does in
# English: the same commands, the same log, the same file.
locale -a | grep -qix de_DE.utf8 ||
    { echo "SKIPPED: the locale de_DE.UTF-8 is not generated (make deps does it)"; exit 77; }
cp "$here/fixture.conf" "$config"
start_xorg "$config"
language=(env LANG=de_DE.UTF-8 LANGUAGE= LC_ALL=)
title=Bildschirm-Gamma
start_app
focus_app
expect_status "Das Gamma des Bildschirms ist Rot 1,300, Grün 0,900, Blau 0,700. Jeder Regler wendet seinen Wert sofort an. Bei Anmeldung anwenden ist aus: Als root liefe es in einen Eintrag von root, nicht in Ihren. Starten Sie gammatune ohne sudo, um Ihr Gamma für Ihre Anmeldung zu behalten."
names=$(atspi names)
for control in "slider: Rot-Gamma" "spin button: Rot-Gamma-Wert" "push button: Speichern" \
               "push button: Zurücksetzen" "push button: Bei Anmeldung anwenden" \
               "label: Grün" "filler: Kalibrieransicht" "menu item: Datei" "menu item: Beenden"; do
    grep -qxF "$control" <<<"$names" || fail "no $control among: $names"
done
[ "$(atspi text Rot-Gamma-Wert)" = "1,300" ] || fail "the red field shows '$(atspi text Rot-Gamma-Wert)'"
keys alt+r Right
expect_gamma "1.310 0.900 0.700"
expect_status "Rot-Gamma 1,310 angewendet."
[ "$(atspi text Rot-Gamma-Wert)" = "1,310" ] || fail "the red field shows '$(atspi text Rot-Gamma-Wert)'"
logged=$(grep -E '^(xgamma -|Setting )' "$work/app.err" || true)
[ "$logged" = "$(printf '%s\n' "xgamma -rgamma 1.310" "Setting rgamma to 1.310")" ] ||
    fail "the log holds: $logged"
keys alt+s
expect_saved_gamma "1.310 0.900 0.700"
expect_status "Rot 1,310, Grün 0,900, Blau 0,700 im Monitor-Abschnitt „mon“ von $config gespeichert; die vorige Datei ist jetzt $config.Backup. Der X-Server liest /etc/X11/xorg.conf, und das ist nicht diese Datei: siehe „Making the saved gamma last“ in /usr/share/doc/gammatune/README.md."
import -window "$window" "$output_dir/screenshot-de.png"
echo "screenshot: $output_dir/screenshot-de.png"

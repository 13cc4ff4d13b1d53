# SPDX-License-Identifier: MIT
# The window in German on a stock system (no configuration file), read as a screen reader reads
# it; what it does is what it does in English: the same commands, the same log, the same file.
locale -a | grep -qix de_DE.utf8 ||
    { echo "SKIPPED: the locale de_DE.UTF-8 is not generated (make deps does it)"; exit 77; }
start_stock_xorg
xgamma -rgamma 1.3 -ggamma 0.9 -bgamma 0.7 2>/dev/null
language=(env LANG=de_DE.UTF-8 LANGUAGE= LC_ALL=)
title=Bildschirm-Gamma
start_app
focus_app
expect_status "Das Gamma des Bildschirms ist Rot 1,300, Grün 0,900, Blau 0,700. Jeder Regler wendet seinen Wert sofort an. Es gibt keine Konfigurationsdatei des X-Servers; deshalb hält Speichern den Gammawert jedes Bildschirms in einem eigenen Monitor-Abschnitt fest, den der X-Server beim Start aus seinen Ordnern mit Konfigurationsstücken liest. Speichern schreibt den Gammawert von DUMMY0 in eine neue Datei, /etc/X11/xorg.conf.d/90-gammatune.conf. Bei Anmeldung anwenden ist aus: Als root liefe es in einen Eintrag von root, nicht in Ihren. Starten Sie gammatune ohne sudo, um Ihr Gamma für Ihre Anmeldung zu behalten."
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
own=/etc/X11/xorg.conf.d/90-gammatune.conf
eventually test -f "$own" || fail "Save made no snippet"
grep -q $'^\tGamma\t\t1.310 0.900 0.700$' "$own" || fail "the snippet holds $(cat "$own")"
expect_status "Rot 1,310, Grün 0,900, Blau 0,700 für DUMMY0 in der neuen Datei $own gespeichert, in einem eigenen Monitor-Abschnitt „DUMMY0“. Der X-Server gibt es DUMMY0, wenn dieser Ausgang beim Start des Servers an ist."
no_xf86config4
import -window "$window" "$output_dir/screenshot-de.png"
echo "screenshot: $output_dir/screenshot-de.png"

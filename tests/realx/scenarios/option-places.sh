# SPDX-License-Identifier: MIT
# Where Option "Monitor-DUMMY0" stands decides which section DUMMY0 takes: the server,
# restarted on each configuration, shows it in DUMMY0's ramp (a: 1.1, b: 1.2, its own: 1.3),
# and the helper must save into that section, or, where the Device's option and a later
# one's disagree, refuse and name both (the dummy driver takes the Device's).
private_system_snippets
cases=(
    "device|a||||a"
    "monitor||a|||a"
    "screen|||a||a"
    "display||||a|a"
    "screen-then-display|||a|b|b"
    "device-against-monitor|a|b|||driver:b:a"
    "device-against-screen|a||b||driver:b:a"
    "device-against-display|a|||b|driver:b:a"
)
option() { [ -n "$1" ] && printf '\tOption "Monitor-DUMMY0" "%s"\n' "$1"; true; }
for case in "${cases[@]}"; do
    IFS='|' read -r name device monitor screen display expected <<<"$case"
    {
        printf 'Section "Device"\n\tIdentifier "dummy"\n\tDriver "dummy"\n\tVideoRam 64000\n'
        option "$device"
        printf 'EndSection\nSection "Monitor"\n\tIdentifier "screens"\n'
        option "$monitor"
        printf 'EndSection\n'
        printf 'Section "Monitor"\n\tIdentifier "a"\n\tGamma 1.1\nEndSection\n'
        printf 'Section "Monitor"\n\tIdentifier "b"\n\tGamma 1.2\nEndSection\n'
        printf 'Section "Monitor"\n\tIdentifier "DUMMY0"\n\tGamma 1.3\nEndSection\n'
        printf 'Section "Screen"\n\tIdentifier "scr"\n\tDevice "dummy"\n\tMonitor "screens"\n'
        option "$screen"
        printf '\tDefaultDepth 24\n\tSubSection "Display"\n\t\tDepth 24\n'
        option "$display"
        printf '\tEndSubSection\nEndSection\n'
    } >/etc/X11/xorg.conf
    restart_xorg_as_desktop 'Using config file: "/etc/X11/xorg.conf"'
    case "$(ramp_of DUMMY0)" in
    "1.100 1.100 1.100 plain") taken=a ;;
    "1.200 1.200 1.200 plain") taken=b ;;
    "1.300 1.300 1.300 plain") taken=DUMMY0 ;;
    *) fail "$name: DUMMY0's ramp is $(ramp_of DUMMY0)" ;;
    esac
    cp /etc/X11/xorg.conf "$work/before.conf"
    line=$("$helper" 1.5 1.5 1.5 DUMMY0 || true)
    # The outcome line's fields, empty ones kept (see SaveOutcomeLine.h).
    mapfile -t outcome < <(printf '%s\n' "$line" | tr '\t' '\n')
    if [ "${expected%%:*}" = driver ]; then
        IFS=: read -r _ later device_choice <<<"$expected"
        [ "${outcome[0]}" = driver-dependent ] && [ "${outcome[5]}" = "$later" ] &&
            [ "${outcome[9]}" = "$device_choice" ] ||
            fail "$name: the helper said '$line'"
        [ "$taken" = "$device_choice" ] || fail "$name: the dummy server took $taken"
        cmp -s /etc/X11/xorg.conf "$work/before.conf" || fail "$name: the file changed"
    else
        [ "$taken" = "$expected" ] || fail "$name: the server took $taken, not $expected"
        [ "${outcome[0]}" = saved ] && [ "${outcome[5]}" = "$taken" ] ||
            fail "$name: the server took $taken; the helper said '$line'"
    fi
done
no_xf86config4

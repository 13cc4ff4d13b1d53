# SPDX-License-Identifier: MIT
# For the real-X scenarios of a save by a normal user: a private /dev with a system log of the
# test's own, and a private system bus with polkitd, the save helper at its installed path, its
# action, and rules that answer by the caller: nobody yes, daemon no, anybody else the action's
# own defaults (an administrator's password). Everything is a mount private to the namespace.
# The caller sets work, helper and output_dir, and defines fail().

system_pids=()

skip_unless_polkit() {
    for tool in pkexec /usr/lib/polkit-1/polkitd dbus-send; do
        command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed"; exit 77; }
    done
    /usr/bin/python3 -c 'import dbus, gi' 2>/dev/null ||
        { echo "SKIPPED: python3-dbus and python3-gi are not installed"; exit 77; }
    [ "$(id -u)" -eq 0 ] && [ -z "${GAMMATUNE_USER_NAMESPACE:-}" ] ||
        { echo "SKIPPED: polkit and pkexec need root"; exit 77; }
}

# A /dev of the namespace's own, with the device nodes programs need and a log socket.
start_system_log() {
    local dev="$work/dev"
    mkdir -p "$dev"
    mount -t tmpfs -o mode=0755 tmpfs "$dev"
    for node in null zero full random urandom tty; do
        touch "$dev/$node"
        mount --bind "/dev/$node" "$dev/$node"
    done
    mkdir "$dev/pts" "$dev/shm"
    mount -t devpts -o newinstance,ptmxmode=0666 devpts "$dev/pts"
    ln -s pts/ptmx "$dev/ptmx"
    mount -t tmpfs -o mode=1777 tmpfs "$dev/shm"
    ln -s /proc/self/fd "$dev/fd"
    for stream in stdin:0 stdout:1 stderr:2; do ln -s "fd/${stream#*:}" "$dev/${stream%:*}"; done
    mount --move "$dev" /dev
    /usr/bin/python3 "$here/syslog.py" /dev/log "$work/syslog" >"$work/syslog.out" 2>&1 &
    system_pids+=($!)
    eventually test -S /dev/log || fail "the system log did not start"
}

start_polkit() {
    skip_unless_polkit
    local policy="$output_dir/org.gammatune.save.policy" target
    target=$(sed -n 's|.*policykit.exec.path">\(.*\)</annotate>.*|\1|p' "$policy")
    [ "$(dirname "$target")" = /usr/libexec/gammatune ] ||
        { echo "SKIPPED: the build's helper path $target is not under /usr/libexec"; exit 77; }
    local p="$work/polkit"
    mkdir -p "$p/actions" "$p/rules" "$p/upper" "$p/work"
    cp -a /usr/share/polkit-1/actions/. "$p/actions/"
    cp "$policy" "$p/actions/"
    mount --bind "$p/actions" /usr/share/polkit-1/actions
    cp -a /usr/share/polkit-1/rules.d/. "$p/rules/"
    mount --bind "$p/rules" /usr/share/polkit-1/rules.d
    # polkitd reads a rules folder only when it belongs to the polkitd user.
    for folder in /etc/polkit-1/rules.d /var/lib/polkit-1; do
        [ -d "$folder" ] || continue
        mount -t tmpfs -o mode=0700 tmpfs "$folder"
        chown polkitd:root "$folder"
    done
    # Written before polkitd starts, which reads rules only some time after they change.
    cat >/etc/polkit-1/rules.d/10-gammatune-test.rules <<'RULES'
polkit.addRule(function(action, subject) {
    if (action.id != "org.gammatune.save") return polkit.Result.NOT_HANDLED;
    if (subject.user == "nobody") return polkit.Result.YES;
    if (subject.user == "daemon") return polkit.Result.NO;
    return polkit.Result.NOT_HANDLED;
});
RULES
    # The helper at its installed path, root's and not writable by others, as the package has it.
    mount -t overlay overlay -o "lowerdir=/usr/libexec,upperdir=$p/upper,workdir=$p/work" \
        /usr/libexec
    install -d -m 0755 /usr/libexec/gammatune
    install -m 0755 -o root -g root "$helper" "$target"
    mkdir -p /run/dbus
    dbus-daemon --system --nofork --nopidfile --nosyslog >"$work/dbus.out" 2>&1 &
    system_pids+=($!)
    eventually test -S /run/dbus/system_bus_socket || fail "the system bus did not start"
    /usr/lib/polkit-1/polkitd --no-debug >"$work/polkitd.out" 2>&1 &
    system_pids+=($!)
    polkit_ready() {
        dbus-send --system --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.NameHasOwner string:org.freedesktop.PolicyKit1 2>/dev/null |
            grep -q true
    }
    eventually polkit_ready || fail "polkitd did not start"
}

# An authentication agent for the process, as the program's user, that holds each request for
# the given seconds and then dismisses it.
start_agent() {
    "${as_user[@]}" /usr/bin/python3 "$scripts/agent.py" "$1" "$2" >"$work/agent.out" 2>&1 &
    system_pids+=($!)
    eventually grep -qx registered "$work/agent.out" || fail "the agent did not register"
}

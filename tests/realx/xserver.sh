# SPDX-License-Identifier: MIT
# Shared by the real-X scenarios and the benchmarks: a private mount namespace, and an X server
# on a free display: Xorg with the dummy driver, Xvfb, or XWayland under a headless Weston. Before
# starting a server the caller defines fail() and sets work to a scratch directory inside the
# namespace.

# Re-runs the calling script in a private mount namespace (as root, or as a normal user through
# a user namespace); exits 77 with the reason where neither can be made.
enter_private_namespace() {
    [ -n "${GAMMATUNE_IN_PRIVATE_NS:-}" ] && return 0
    for tool in Xorg xgamma unshare "${@}"; do
        command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed"; exit 77; }
    done
    if [ "$(id -u)" -eq 0 ]; then
        namespace=(unshare --mount --propagation private)
    else
        namespace=(unshare -r -m --propagation private)
        export GAMMATUNE_USER_NAMESPACE=1
    fi
    "${namespace[@]}" true 2>/dev/null ||
        { echo "SKIPPED: no private mount namespace can be made here"; exit 77; }
    GAMMATUNE_IN_PRIVATE_NS=1 exec "${namespace[@]}" "$0" "${script_args[@]}"
}

# Polls a command until it succeeds, for at most about five seconds.
eventually() {
    for _ in $(seq 50); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

server_pids=()
servers_started=0

# Starts an X server, "${@:2}" being its command line without a display and $1 the file for its
# output, on a display number it picks itself (-displayfd): two runs at once on one machine never
# take the same one: the server takes the first number whose sockets it can bind, and a bound
# socket is nobody else's. Once the server has told its number, which it does when it is ready,
# sets DISPLAY to it. Fails (status 1) where the server ends or stays silent for ten seconds.
start_on_own_display() {
    local out=$1
    shift
    servers_started=$((servers_started + 1))
    local told="$work/display-$servers_started"
    : >"$told"
    "$@" -displayfd 3 3>"$told" >"$out" 2>&1 &
    local pid=$!
    server_pids+=("$pid")
    for _ in $(seq 100); do
        [ -s "$told" ] && break
        kill -0 "$pid" 2>/dev/null || return 1
        sleep 0.1
    done
    [ -s "$told" ] && kill -0 "$pid" 2>/dev/null || return 1
    export DISPLAY=":$(tr -d '[:space:]' <"$told")"
}

# Starts Xorg with the dummy driver. With a configuration path it is given as -config; without
# one Xorg searches its configuration as a display manager's start would. Further arguments go
# to Xorg as they are.
# With xorg_log_in_var_log set, the server logs where it does by itself, /var/log/Xorg.<n>.log,
# in a private /var/log.
start_xorg() {
    local config=() log=(-logfile "$work/xorg.log")
    [ -n "${1:-}" ] && config=(-config "$1")
    # A second server keeps a log of its own.
    [ "$servers_started" -eq 0 ] || log=(-logfile "$work/xorg-$((servers_started + 1)).log")
    if [ -n "${xorg_log_in_var_log:-}" ]; then
        log=()
        mountpoint -q /var/log && [ -e /var/log/.private ] ||
            { mount -t tmpfs tmpfs /var/log && touch /var/log/.private; }
    fi
    start_on_own_display "$work/xorg.out" Xorg "${config[@]}" "${@:2}" -noreset -nolisten tcp \
        "${log[@]}" || fail "Xorg did not start on a display of its own"
    eventually xgamma >/dev/null 2>&1 || fail "Xorg on $DISPLAY did not answer xgamma"
}

# Xvfb: a display without the XFree86-VidModeExtension, as VNC and remote displays are.
# Without -noreset it resets whenever its last client leaves, and a client that connects during
# the reset is turned away: the program and xdotool, starting just after xdpyinfo has left, then
# "cannot open display" on a server that is running.
start_xvfb() {
    start_on_own_display "$work/xorg.out" Xvfb -screen 0 1024x768x24 -noreset -nolisten tcp ||
        fail "Xvfb did not start on a display of its own"
    eventually xdpyinfo >/dev/null 2>&1 || fail "Xvfb on $DISPLAY did not start"
}

# A Wayland session's X server: rootless XWayland under a headless Weston.
start_xwayland() {
    mkdir -p -m 700 "$work/wayland"
    XDG_RUNTIME_DIR="$work/wayland" weston --backend=headless-backend.so --use-pixman \
        --width=1280 --height=800 --socket=wl-test --idle-time=0 >"$work/weston.out" 2>&1 &
    server_pids+=($!)
    eventually test -S "$work/wayland/wl-test" || fail "Weston did not start"
    XDG_RUNTIME_DIR="$work/wayland" WAYLAND_DISPLAY=wl-test start_on_own_display \
        "$work/xorg.out" Xwayland -rootless -noreset -nolisten tcp ||
        fail "Xwayland did not start on a display of its own"
    eventually xdpyinfo >/dev/null 2>&1 || fail "Xwayland on $DISPLAY did not start"
}

stop_servers() {
    local pid
    for pid in "${server_pids[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    server_pids=()
}
# The benchmarks' name for it.
stop_xorg() { stop_servers; }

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

free_display() {
    for n in $(seq 60 99); do
        if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
            echo ":$n"
            return
        fi
    done
    fail "no free display number"
}

server_pids=()

# Starts Xorg with the dummy driver. With a configuration path it is given as -config; without
# one Xorg searches its configuration as a display manager's start would. Further arguments go
# to Xorg as they are.
start_xorg() {
    export DISPLAY
    DISPLAY=$(free_display)
    local config=()
    [ -n "${1:-}" ] && config=(-config "$1")
    Xorg "$DISPLAY" "${config[@]}" "${@:2}" -noreset -nolisten tcp -logfile "$work/xorg.log" \
        >"$work/xorg.out" 2>&1 &
    server_pids+=($!)
    eventually xgamma >/dev/null 2>&1 || fail "Xorg on $DISPLAY did not answer xgamma"
}

# Xvfb: a display without the XFree86-VidModeExtension, as VNC and remote displays are.
start_xvfb() {
    export DISPLAY
    DISPLAY=$(free_display)
    Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp >"$work/xorg.out" 2>&1 &
    server_pids+=($!)
    eventually xdpyinfo >/dev/null 2>&1 || fail "Xvfb on $DISPLAY did not start"
}

# A Wayland session's X server: rootless XWayland under a headless Weston.
start_xwayland() {
    export DISPLAY
    DISPLAY=$(free_display)
    mkdir -p -m 700 "$work/wayland"
    XDG_RUNTIME_DIR="$work/wayland" weston --backend=headless-backend.so --use-pixman \
        --width=1280 --height=800 --socket=wl-test --idle-time=0 >"$work/weston.out" 2>&1 &
    server_pids+=($!)
    eventually test -S "$work/wayland/wl-test" || fail "Weston did not start"
    XDG_RUNTIME_DIR="$work/wayland" WAYLAND_DISPLAY=wl-test Xwayland "$DISPLAY" -rootless \
        -noreset -nolisten tcp >"$work/xorg.out" 2>&1 &
    server_pids+=($!)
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

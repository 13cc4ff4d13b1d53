# SPDX-License-Identifier: MIT
# Shared by the real-X scenarios and the benchmarks: a private mount namespace, and an Xorg
# server with the dummy driver on a free display. Before starting a server the caller defines
# fail() and sets work to a scratch directory inside the namespace.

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

xorg_pid=""

start_xorg() {
    export DISPLAY
    DISPLAY=$(free_display)
    Xorg "$DISPLAY" -config "$1" -noreset -nolisten tcp -logfile "$work/xorg.log" \
        >"$work/xorg.out" 2>&1 &
    xorg_pid=$!
    eventually xgamma >/dev/null 2>&1 || fail "Xorg on $DISPLAY did not answer xgamma"
}

stop_xorg() {
    if [ -n "$xorg_pid" ]; then
        kill "$xorg_pid" 2>/dev/null || true
        wait "$xorg_pid" 2>/dev/null || true
        xorg_pid=""
    fi
}

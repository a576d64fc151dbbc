#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Sourced by the tests that talk to a program over a real accessibility bus.
# Run with the script's own path and arguments, it restarts the script on a
# private X server and D-Bus session, then starts the accessibility bus:
#     source accessibility-bus.bash "$0" "$@"
# After it, start_on_bus PROGRAM starts a program there and sets app (its
# pid) and name (its name on the bus), and call PATH METHOD ARGS... asks it.
if [ -z "${ACCESSIBILITY_BUS_INSIDE:-}" ]; then
    export ACCESSIBILITY_BUS_INSIDE=1
    # The accessibility bus's socket in a folder of its own.
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
    trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
    "$(dirname "$1")/../../scripts/xvfb-session" dbus-run-session -- "$@"
    exit
fi
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true' EXIT
fail() { echo "$*"; exit 1; }

/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
pids+=($!)
bus=
for _ in $(seq 50); do
    bus=$(gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
        --method org.a11y.Bus.GetAddress 2>/dev/null | sed -e "s/^('//" -e "s/',)$//") && break
    sleep 0.1
done
[ -n "$bus" ] || fail "no accessibility bus"

# start_on_bus PROGRAM [ARGS...]: its window, with accessibility on, and its
# name on the bus, by its process.
start_on_bus() {
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$@" >/dev/null 2>&1 &
    app=$!
    pids+=("$app")
    name=
    local candidate pid
    for _ in $(seq 50); do
        for candidate in $(gdbus call --address "$bus" --dest org.freedesktop.DBus \
                --object-path /org/freedesktop/DBus --method org.freedesktop.DBus.ListNames |
                grep -o "':[0-9.]*'" | tr -d "'"); do
            pid=$(gdbus call --address "$bus" --dest org.freedesktop.DBus \
                --object-path /org/freedesktop/DBus \
                --method org.freedesktop.DBus.GetConnectionUnixProcessID "$candidate" 2>/dev/null |
                sed -e 's/.*uint32 //' -e 's/,).*//' || true)
            [ "$pid" = "$app" ] && name=$candidate
        done
        [ -n "$name" ] && break
        sleep 0.1
    done
    [ -n "$name" ] || fail "$1 is not on the accessibility bus"
}

call() { # call PATH METHOD ARGS...: on the program's connection to the bus
    local path=$1 method=$2
    shift 2
    timeout 10 gdbus call --timeout 5 --address "$bus" --dest "$name" --object-path "$path" \
        --method "$method" -- "$@"
}

# children PATH: the paths of its children.
children() {
    call "$1" org.a11y.atspi.Accessible.GetChildren | grep -o '/org/a11y/atspi/accessible/[0-9]*'
}

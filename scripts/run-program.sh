#!/usr/bin/env bash
# Installs what is needed, builds the program and the simulator (only those:
# run-tests.sh builds the tests and benchmarks), starts the simulated
# processor line (mavrel-sim: a MAVREL with ID 1 and a TOSKEN with ID 3) in
# the background on a pseudo-terminal, and runs the program with that
# pseudo-terminal listed first among the serial ports (MAVREL_EXTRA_PORTS).
# The simulator is stopped when the program exits. Extra arguments go to the
# program.
set -euo pipefail
source "$(dirname "$0")/setup.sh"
mavrel_install_packages
cd "$MAVREL_ROOT"
mavrel_build_targets build mavrel-gui mavrel-sim

SIM=build/tools/sim/mavrel-sim
GUI=build/src/mavrel-gui
[ -x "$SIM" ] || { echo "run-program: $SIM was not built" >&2; exit 1; }

work=$(mktemp -d)
sim_pid=""
cleanup() {
    if [ -n "$sim_pid" ]; then
        kill "$sim_pid" 2>/dev/null || true
        wait "$sim_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

"$SIM" --device MAVREL:1 --device TOSKEN:3 >"$work/sim.out" 2>"$work/sim.err" &
sim_pid=$!

# The simulator prints the pseudo-terminal's path on its first line.
pty=""
for _ in $(seq 1 100); do
    pty=$(head -n 1 "$work/sim.out" 2>/dev/null || true)
    [ -n "$pty" ] && break
    kill -0 "$sim_pid" 2>/dev/null || break
    sleep 0.05
done
if [ -z "$pty" ]; then
    echo "run-program: the simulator did not start" >&2
    cat "$work/sim.err" >&2 || true
    exit 1
fi
echo "Simulated processors on $pty"

export MAVREL_EXTRA_PORTS="$pty${MAVREL_EXTRA_PORTS:+:$MAVREL_EXTRA_PORTS}"
"$GUI" "$@"

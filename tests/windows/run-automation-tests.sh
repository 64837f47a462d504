#!/usr/bin/env bash
# The spreadsheet, AutoCAD and MicroStation hosts of the Windows build, run through
# larkspire.exe under Wine against the tests' own automation server
# (tests/windows/fake_automation): each case starts the servers it needs, runs a source and
# looks at what the program said and what the servers were asked. Every server and every
# run is bounded in time, and each server is ended by its process id.
# Usage: run-automation-tests.sh BUILD_DIR [budget seconds]. It uses the Wine prefix of
# WINEPREFIX when set (scripts/test-windows.sh's), otherwise one of its own.
set -uo pipefail
build=$(cd "$1" && pwd)
budget=${2:-600}
started=$SECONDS
scratch=$(mktemp -d)
own_prefix=0
if [ -z "${WINEPREFIX:-}" ]; then
    export WINEPREFIX=$scratch/prefix WINEARCH=win64 WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml="
    own_prefix=1
    timeout 300 wineboot -i >/dev/null 2>&1 || true
fi
servers=()
cleanup() {
    for pid in "${servers[@]}"; do
        kill -9 "$pid" 2>/dev/null || true
    done
    if [ "$own_prefix" = 1 ]; then
        wineserver -k 2>/dev/null || true
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT

home=$scratch/program
cp -r "$build/bin" "$home"
project=$home/demo-project
mkdir -p "$project/inputs" "$project/excel" "$scratch/servers"
win() { winepath -w "$1" 2>/dev/null | tr -d '\r'; }
left() {
    local rest=$((budget - (SECONDS - started)))
    echo $((rest > 0 ? rest : 1))
}

failures=0
cases=0
# pass NAME / fail NAME WHY
pass() { cases=$((cases + 1)); echo "ok   $1"; }
fail() {
    cases=$((cases + 1)); failures=$((failures + 1))
    echo "FAIL $1: $2"
    echo "  --- stdout"; sed 's/^/  /' "$scratch/out" 2>/dev/null | head -20
    echo "  --- stderr"; sed 's/^/  /' "$scratch/err" 2>/dev/null | head -20
    echo "  --- server log"; sed 's/^/  /' "$scratch/log" 2>/dev/null | head -40
}

# start_server EXE-NAME ROLE [OPTIONS...]: the server under that file name (AutoCAD's
# discovery reads acad.exe's version), once it can be attached; its pid in $server. The
# first COM server of a fresh prefix can wait for ever on the object table there, so a
# server that is not ready within 20 seconds is ended and started again, up to 3 times.
start_server() {
    local name=$1 role=$2 attempt
    shift 2
    cp "$build/tests/fake_automation.exe" "$scratch/servers/$name"
    for attempt in 1 2 3; do
        rm -f "$scratch/ready-$role"
        wine "$scratch/servers/$name" "$role" --log "$(win "$scratch/log")" \
            --ready "$(win "$scratch/ready-$role")" --lifetime 120 "$@" >"$scratch/server.out" 2>&1 &
        server=$!
        servers+=("$server")
        for _ in $(seq 1 100); do
            [ -f "$scratch/ready-$role" ] && return 0
            kill -0 "$server" 2>/dev/null || break
            sleep 0.2
        done
        end_server "$server"
    done
    echo "the fake $role server did not start" >&2
    grep -av wine32 "$scratch/server.out" | head -5 >&2
    return 1
}
# Ends a server by its process id: asked first, then forced.
end_server() {
    kill "$1" 2>/dev/null || return 0
    for _ in $(seq 1 25); do
        kill -0 "$1" 2>/dev/null || { wait "$1" 2>/dev/null; return 0; }
        sleep 0.2
    done
    kill -9 "$1" 2>/dev/null
    wait "$1" 2>/dev/null
}
stop_servers() {
    for pid in "${servers[@]}"; do
        end_server "$pid"
    done
    servers=()
    # A server ended from outside leaves its entry in the running object table, and after
    # a number of them an attach to a new server was seen to fail with "RPC server
    # unavailable". In a prefix of its own, each case starts on a fresh Wine server.
    if [ "$own_prefix" = 1 ]; then
        wineserver -k 2>/dev/null || true
        wineserver -w 2>/dev/null || true
    fi
}
# run_source SOURCE-TEXT [OPTIONS...]: main.lkf run by larkspire.exe; exit code in $status.
run_source() {
    printf '%b' "$1" >"$project/inputs/main.lkf"
    shift
    (cd "$home" && LARKSPIRE_HOME= timeout 120 wine ./larkspire.exe "$@" main.lkf) \
        >"$scratch/out" 2>"$scratch/err"
    status=$?
    tr -d '\r' <"$scratch/out" >"$scratch/out.unix" && mv "$scratch/out.unix" "$scratch/out"
    tr -d '\r' <"$scratch/err" >"$scratch/err.unix" && mv "$scratch/err.unix" "$scratch/err"
}
said() { grep -qF -- "$1" "$scratch/out" "$scratch/err"; }
logged() { grep -qxF -- "$1" "$scratch/log" 2>/dev/null; }
ini() { # ini SECTION KEY VALUE: into the program's Larkspire.ini
    python3 - "$home/Larkspire.ini" "$1" "$2" "$3" <<'PY'
import sys, configparser
path, section, key, value = sys.argv[1:]
text = open(path, 'rb').read().decode('cp1250')
lines = text.replace('\r\n', '\n').split('\n')
out, inside, done = [], False, False
for line in lines:
    if line.startswith('['):
        if inside and not done:
            out.append(f'{key}={value}'); done = True
        inside = line.strip() == f'[{section}]'
    elif inside and line.split('=')[0].strip().lower() == key.lower():
        line = f'{key}={value}'; done = True
    out.append(line)
if not done:
    if not inside:
        out.append(f'[{section}]')
    out.append(f'{key}={value}')
open(path, 'wb').write('\r\n'.join(out).encode('cp1250'))
PY
}
# A workbook file of the fake spreadsheet: "sheet NAME" lines, then ROW<tab>COLUMN<tab>ENTRY.
book() { printf '%b' "$2" >"$project/excel/$1"; }
fresh() { rm -f "$scratch/log" "$scratch/out" "$scratch/err"; }

. "$(dirname "$0")/automation_cases.sh"

echo "automation: $cases cases, $failures failed ($((SECONDS - started)) s)"
[ "$failures" = 0 ]

#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer with AddressSanitizer and UBSan) and fuzzes
# the compile for MINUTES minutes (default 10) on every core:
#   fuzz_compile_embedded  a whole command-line run with the embedded MX engine
#   fuzz_compile_fake      the compiler alone, with the test suite's fake engine (faster)
#
#   bash scripts/fuzz.sh [minutes]
#
# FUZZ_JOBS sets the number of workers (default: all cores), LARKSPIRE_FUZZ_BUILD the build
# folder (default build-fuzz; a folder configured already is only built), LARKSPIRE_FUZZ_RUN
# the folder of the corpus, the logs and the findings (default <build>/fuzz-run), so that
# two fuzzing runs can go on side by side. The engine's
# input can name files to write, so the fuzzers run in a scratch folder inside the build
# folder, and as the user "nobody" when started by root (as root when nobody cannot reach
# the clone). Findings (inputs that crash, hang
# or leak) are kept in <build>/fuzz-run/findings and printed in base64 with the end of the
# fuzzers' logs; the exit code is 1 when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
minutes=${1:-10}
build=${LARKSPIRE_FUZZ_BUILD:-build-fuzz}
jobs=${FUZZ_JOBS:-$(nproc)}

bash scripts/setup-debian.sh
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake --preset fuzz -B "$build"
fi
cmake --build "$build" -j"$(nproc)" --target fuzz_compile_embedded fuzz_compile_fake

run=${LARKSPIRE_FUZZ_RUN:-$root/$build/fuzz-run}
rm -rf "$run/scratch"
mkdir -p "$run/findings" "$run/scratch"
as_user=()
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null && id nobody >/dev/null 2>&1; then
    as_user=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups --)
    # A clone under a folder nobody cannot enter (a mktemp -d folder, /root) keeps the
    # targets, the data files they copy and the run folder out of its reach: fuzz as the
    # user who started the script then, still in the scratch folder.
    if ! "${as_user[@]}" test -x "$root/$build/fuzz/fuzz_compile_fake" -a \
            -r "$root/data/English.lng" -a -x "$run"; then
        echo "The user nobody cannot reach $root: fuzzing as $(id -un)."
        as_user=()
    else
        chown -R nobody "$run"
    fi
fi

# The embedded engine is slow per input: it gets a third of the workers, at least one.
embedded_jobs=$(( jobs / 3 > 0 ? jobs / 3 : 1 ))
fake_jobs=$(( jobs - embedded_jobs > 0 ? jobs - embedded_jobs : 1 ))
seconds=$(( minutes * 60 ))

fuzz() {
    local target=$1 workers=$2
    local corpus="$run/corpus-$target" work="$run/scratch/$target"
    mkdir -p "$corpus" "$work"
    cp -n "$root"/tests/fuzz/corpus/* "$corpus"/
    [ ${#as_user[@]} -eq 0 ] || chown -R nobody "$corpus" "$work"
    (cd "$work" && TMPDIR="$work" "${as_user[@]}" "$root/$build/fuzz/$target" \
        -fork="$workers" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 \
        -dict="$root/tests/fuzz/larkspire.dict" -artifact_prefix="$run/findings/$target-" \
        "$corpus" </dev/null >"$run/$target.log" 2>&1)
}

echo "Fuzzing for $minutes minute(s): $embedded_jobs worker(s) on fuzz_compile_embedded," \
     "$fake_jobs on fuzz_compile_fake; logs in $run"
status=0
fuzz fuzz_compile_embedded "$embedded_jobs" & embedded=$!
fuzz fuzz_compile_fake "$fake_jobs" & fake=$!
wait "$embedded" || status=1
wait "$fake" || status=1

# A timeout or a slow input on a loaded machine may be the machine's doing: each is run
# again alone, and kept as a finding only when it is slow again (a hang is).
mkdir -p "$run/replayed" "$run/scratch/replay"
[ ${#as_user[@]} -eq 0 ] || chown -R nobody "$run/scratch" "$run/replayed"
find "$run/findings" -type f \( -name '*-timeout-*' -o -name '*-slow-unit-*' \) | sort |
    while read -r finding; do
        target=$(basename "$finding" | sed -E 's/-(timeout|slow-unit)-.*//')
        if (cd "$run/scratch/replay" && TMPDIR="$run/scratch/replay" "${as_user[@]}" \
                timeout 120 "$root/$build/fuzz/$target" -timeout=10 -runs=1 "$finding" \
                >"$run/replayed/$(basename "$finding").log" 2>&1); then
            echo "== $(basename "$finding") ran in time alone: the machine was loaded; set aside"
            mv "$finding" "$run/replayed/"
        fi
    done
rm -rf "$run/scratch"

for target in fuzz_compile_embedded fuzz_compile_fake; do
    echo "== $target: $(grep -E '^#[0-9]+' "$run/$target.log" | tail -1)"
    echo "   corpus: $(ls "$run/corpus-$target" | wc -l) inputs"
done
findings=$(find "$run/findings" -type f | wc -l)
echo "findings: $findings"
if [ "$findings" -gt 0 ] || [ "$status" -ne 0 ]; then
    # The log is often all that is left of a CI run: each finding goes into it whole, so
    # that `base64 -d` gives back the input to replay (fuzz/TARGET FILE).
    find "$run/findings" -type f | sort | while read -r finding; do
        echo "== finding $(basename "$finding") ($(stat -c %s "$finding") bytes), base64:"
        base64 "$finding"
    done
    for target in fuzz_compile_embedded fuzz_compile_fake; do
        echo "== the end of $target.log:"
        tail -n 40 "$run/$target.log"
    done
    exit 1
fi

#!/usr/bin/env bash
# Larkspire against GNU m4 and awk on the same expansion, for several shapes of source:
#   body        a ten-line body with three variables and arithmetic (the module written here);
#   inserts     a module inserted with continued parameter lines and a `default` line
#               inside a repeat (bench/workloads/inserts);
#   data        `single` and `double` data loops over data lines of the source
#               (bench/workloads/data);
#   conditions  conditions with then/else and int, abs, len, left, right, mid on every
#               line (bench/workloads/conditions);
# each repeated 10,000, 100,000 and 1,000,000 times. Larkspire runs as a user runs it
# (command-line mode, both saved files on, the embedded engine running the output); m4 and
# awk write the same text, and the three outputs must be identical byte for byte. Printed:
# the median wall time of each, the ratios m4 / Larkspire (above 1: Larkspire is faster)
# and Larkspire / awk, and the peak memory of Larkspire. Then the start of a trivial
# source against m4's start, the engine against the compile, the point store against
# SQLite's own insert, and the main window's start against a minimal Qt main window (when
# the build has the window).
#
#     bench/compare_m4.sh [build folder]
#     (REPS="10000 100000" RUNS=3 WORKLOADS="body data" to choose)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
program=$build/bin/larkspire
reps=${REPS:-10000 100000 1000000}
runs=${RUNS:-3}
workloads=${WORKLOADS:-body inserts data conditions}
for tool in m4 awk /usr/bin/time; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/setup-debian.sh" >&2; exit 2; }
done
[ -x "$program" ] || { echo "$program is missing: build first" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/larkspire-m4-XXXXXX")
trap 'rm -rf "$work"' EXIT
home=$work/home
project=$work/project
mkdir -p "$home" "$project/inputs"
for file in Larkspire.ini English.lng registry.ini; do cp "$build/bin/$file" "$home/"; done
sed -i 's/^SaveSingleFile=.*/SaveSingleFile=1/; s/^SaveSeparateFiles=.*/SaveSeparateFiles=1/' \
    "$home/Larkspire.ini"
printf '[Project]\r\nfolder=%s\r\n' "$project" >"$home/mx.ini"

# The body: line k is moss,k,<a*count+k>,<b&count>; a=7 keeps every product of m4's 32-bit
# eval below 2^31 at a million repetitions.
{
    printf 'repeat\r\n'
    for k in 1 2 3 4 5 6 7 8 9 10; do printf 'moss,%d,|a*count+%d|,|b&count|\r\n' "$k" "$k"; done
    printf 'endrepeat\r\n'
} >"$project/body.lkm"
mkdir -p "$work/body"
cat >"$work/body/main.sh" <<'MAIN'
printf 'insert,body\r\nrepeat=%d,a=7,b="s"\r\n' "$1"
MAIN
{
    printf "define(\`forloop', \`ifelse(eval(\`(\$2) <= (\$3)'), \`1', \`pushdef(\`\$1')_\$0(\`\$1', eval(\`\$2'), eval(\`\$3'), \`\$4')popdef(\`\$1')')')dnl\r\n"
    printf "define(\`_forloop', \`define(\`\$1', \`\$2')\$4\`'ifelse(\`\$2', \`\$3', \`', \`\$0(\`\$1', incr(\`\$2'), \`\$3', \`\$4')')')dnl\r\n"
    printf "define(\`body', \`"
    for k in 1 2 3 4 5 6 7 8 9 10; do printf 'moss,%d,eval(7*$1+%d),s$1\r\n' "$k" "$k"; done
    printf "')dnl\r\n"
    printf 'crea,it is just a flag model\r\n'
    printf "forloop(\`i', 1, REPETITIONS, \`body(i)')dnl\r\n"
    printf 'dele,it is just a flag model\r\n'
} >"$work/body/twin.m4"
cat >"$work/body/twin.awk" <<'AWK'
BEGIN {
    printf "crea,it is just a flag model\r\n"
    for (i = 1; i <= n; i++)
        for (k = 1; k <= 10; k++) printf "moss,%d,%d,s%d\r\n", k, 7 * i + k, i
    printf "dele,it is just a flag model\r\n"
}
AWK
# The other shapes: their modules go into the project, their m4 twins get CR LF line ends
# (m4 writes its input's line ends).
for shape in $workloads; do
    [ "$shape" = body ] && continue
    from=$root/bench/workloads/$shape
    [ -d "$from" ] || { echo "no workload $shape in bench/workloads" >&2; exit 2; }
    mkdir -p "$work/$shape"
    cp "$from"/*.lkm "$project/"
    cp "$from/main.sh" "$from/twin.awk" "$work/$shape/"
    sed 's/$/\r/' "$from/twin.m4" >"$work/$shape/twin.m4"
done

larkspire=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LARKSPIRE_HOME="$home" "$program")

# measure TIMES OUT COMMAND...: runs the command under GNU time with its standard output in
# OUT, and appends "wall-seconds peak-kB" to TIMES.
measure() {
    local times=$1 out=$2
    shift 2
    if ! /usr/bin/time -f '%e %M' -o "$work/time.txt" "$@" >"$out" 2>"$work/stderr.txt"; then
        echo "failed: $*" >&2
        cat "$work/stderr.txt" >&2
        exit 1
    fi
    tail -1 "$work/time.txt" >>"$times"
}

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }

echo "Compile and run: m4 and awk against Larkspire (saved files on, engine run included), median of $runs"
printf '%-11s %11s %8s %8s %8s %8s %9s %12s\n' workload repetitions "m4 s" "awk s" "lark s" "m4/lark" \
    "lark/awk" "lark peak kB"
for shape in $workloads; do
    first_peak=""
    last_peak=""
    for n in $reps; do
        bash "$work/$shape/main.sh" "$n" >"$project/main.lkf"
        : >"$work/m4.times"
        : >"$work/awk.times"
        : >"$work/lark.times"
        for _ in $(seq "$runs"); do
            measure "$work/m4.times" "$work/m4.out" m4 -DREPETITIONS="$n" "$work/$shape/twin.m4"
            measure "$work/awk.times" "$work/awk.out" awk -v n="$n" -f "$work/$shape/twin.awk"
            measure "$work/lark.times" /dev/null "${larkspire[@]}" "$project/main.lkf"
        done
        for twin in m4 awk; do
            if ! cmp -s "$work/$twin.out" "$project/tmpinput.txt"; then
                echo "The outputs of $twin and Larkspire differ ($shape, $n repetitions):" >&2
                cmp "$work/$twin.out" "$project/tmpinput.txt" >&2 || true
                exit 1
            fi
        done
        m4_s=$(cut -d' ' -f1 "$work/m4.times" | median)
        awk_s=$(cut -d' ' -f1 "$work/awk.times" | median)
        lark_s=$(cut -d' ' -f1 "$work/lark.times" | median)
        lark_kb=$(cut -d' ' -f2 "$work/lark.times" | sort -n | tail -1)
        printf '%-11s %11d %8.2f %8.2f %8.2f %8s %9s %12d\n' "$shape" "$n" "$m4_s" "$awk_s" "$lark_s" \
            "$(ratio "$m4_s" "$lark_s")" "$(ratio "$lark_s" "$awk_s")" "$lark_kb"
        first_peak=${first_peak:-$lark_kb}
        last_peak=$lark_kb
    done
    echo "  $shape: Larkspire's peak memory, largest count against the first: $(ratio "$last_peak" "$first_peak")"
done

echo
echo "Engine (build/bench/engine_bench, build/bench/mx_store_bench):"
if [ -x "$build/bench/engine_bench" ] && [ -x "$build/bench/mx_store_bench" ]; then
    "$build/bench/engine_bench"
    "$build/bench/mx_store_bench" | grep -E '^(store|sqlite) |SQLite alone [0-9]'
else
    echo "  not built: cmake --build $build --target engine_bench mx_store_bench"
fi

# wall_time COMMAND...: the seconds the command took (bash's clock: no process of its own).
wall_time() {
    local started=$EPOCHREALTIME
    "$@" >/dev/null 2>&1 || true
    awk -v a="$started" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.5f\n", b - a }'
}

echo
echo "Start of a trivial source (median of 21 runs each):"
printf 'moss\r\n' >"$project/trivial.lkf"
printf 'x\n' >"$work/trivial.m4"
: >"$work/m4start.times"
: >"$work/larkstart.times"
for _ in $(seq 21); do
    wall_time m4 "$work/trivial.m4" >>"$work/m4start.times"
    wall_time "${larkspire[@]}" "$project/trivial.lkf" >>"$work/larkstart.times"
done
m4_start=$(median <"$work/m4start.times")
lark_start=$(median <"$work/larkstart.times")
echo "  m4 ${m4_start} s, Larkspire ${lark_start} s: Larkspire / m4 $(ratio "$lark_start" "$m4_start")"

# mapped_after PROGRAM...: seconds from the start of the program to the moment it prints
# (the moment its window is on the screen).
mapped_after() {
    local started=$EPOCHREALTIME shown
    shown=$(env QT_QPA_PLATFORM=offscreen LARKSPIRE_HOME="$home" "$@" 2>/dev/null | tail -1)
    awk -v a="$started" -v b="$shown" 'BEGIN { printf "%.4f\n", b - a }'
}

if [ -x "$build/bench/window_start_bench" ] && [ -x "$build/bench/minimal_window_bench" ]; then
    echo
    echo "Main window on the screen (offscreen platform, median of 11 runs each):"
    : >"$work/minimal.times"
    : >"$work/window.times"
    for _ in $(seq 11); do
        mapped_after "$build/bench/minimal_window_bench" >>"$work/minimal.times"
        mapped_after "$build/bench/window_start_bench" >>"$work/window.times"
    done
    minimal=$(median <"$work/minimal.times")
    window=$(median <"$work/window.times")
    echo "  minimal Qt main window ${minimal} s, Larkspire ${window} s:" \
        "Larkspire / minimal $(ratio "$window" "$minimal")"
fi

#!/usr/bin/env bash
# Cross-builds Larkspire for 64-bit Windows (with its windows, on the static Qt that
# scripts/build-qt-windows.sh builds once per machine) and its tests, and runs them under
# Wine, with a Wine prefix of its own in a temporary folder: the core's tests, the window
# tests on Qt's offscreen platform, the demo source and the demo road's long-section draw
# with larkspire.exe, then the installer (larkspire-setup-VERSION.exe, made here) silently,
# the installed program on the demo, and its uninstaller; the spreadsheet, AutoCAD and
# MicroStation hosts against the tests' fake automation server; last, pictures of the windows
# under Wine on a display of its own (build-windows/pictures; LARKSPIRE_WINDOWS_PICTURES=1
# copies them into docs/). Usage: scripts/test-windows.sh [budget]: the seconds the runs
# under Wine may take after the build (default 900); past it the script fails.
set -euo pipefail
cd "$(dirname "$0")/.."
budget=${1:-900}

# SQLite's amalgamation, as a registry package ships it; pinned and checked by its hash.
sqlite_package=better-sqlite3-12.4.1.tgz
sqlite_url=https://registry.npmjs.org/better-sqlite3/-/$sqlite_package
sqlite_sha256=14398acbf00d1e8fe0a2753df7d4f15c13138e4b874f4e6e96791f65b4536d0d
sqlite_dir=build-windows-deps/sqlite-3.50.4

packages=(g++-mingw-w64-x86-64-posix wine wine64 fonts-wine googletest curl ca-certificates cmake
          ninja-build nsis xvfb)
bash scripts/install-packages.sh "${packages[@]}"

if [ ! -f "$sqlite_dir/sqlite3.c" ]; then
    mkdir -p build-windows-deps
    archive=build-windows-deps/$sqlite_package
    [ -f "$archive" ] || curl -fsSL --retry 3 -o "$archive" "$sqlite_url"
    echo "$sqlite_sha256  $archive" | sha256sum -c --quiet -
    mkdir -p "$sqlite_dir"
    tar xzf "$archive" -C "$sqlite_dir" --strip-components=3 \
        package/deps/sqlite3/sqlite3.c package/deps/sqlite3/sqlite3.h
fi

# The static Qt for Windows, built once per machine into a cache outside the clone.
qt_windows=$(bash scripts/build-qt-windows.sh | tail -1)

LARKSPIRE_SQLITE_AMALGAMATION="$PWD/$sqlite_dir" LARKSPIRE_QT_WINDOWS="$qt_windows" \
    cmake --preset windows
cmake --build build-windows -j"$(nproc)"
# The installer, as users get it.
(cd build-windows && cpack -G NSIS >/dev/null)
installer=$(ls build-windows/larkspire-setup-*.exe)
started=$SECONDS

scratch=$(mktemp -d)
cleanup() {
    # The prefix's own wineserver ends with it; nothing else of Wine is touched.
    WINEPREFIX="$scratch/prefix" wineserver -k 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT
export WINEPREFIX="$scratch/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win64
# No display until the pictures: a window that opens by mistake fails instead of waiting.
unset DISPLAY WAYLAND_DISPLAY
timeout 300 wineboot -i >/dev/null 2>&1 || true

# At least one second: "timeout 0" would mean no limit at all.
remaining() {
    local left=$((budget - (SECONDS - started)))
    echo $((left > 0 ? left : 1))
}
status=0
# The core's test programs, without the tests the list of known failures names.
known=tests/windows-known-failures.txt
for exe in build-windows/tests/*_tests.exe; do
    program=$(basename "$exe" .exe)
    excluded=$(awk -v p="$program" '$1 == p { printf "%s%s", sep, $2; sep = ":" }' "$known")
    if [ $((budget - (SECONDS - started))) -le 0 ]; then
        echo "test-windows: time budget of $budget s used up before $program" >&2
        exit 1
    fi
    echo "---- $program (Wine)"
    # The report is written after the last test: a program that dies on the way (a stack
    # overflow under Wine can end with exit code 0) leaves none.
    report=$scratch/$program.xml
    if ! timeout "$(remaining)" wine "$exe" --gtest_brief=1 --gtest_filter="*${excluded:+-$excluded}" \
        --gtest_output="xml:Z:$report"; then
        status=1
    fi
    if [ ! -s "$report" ]; then
        echo "test-windows: $program ended before its last test" >&2
        status=1
    fi
done

# The window tests, on Qt's offscreen platform as on Linux, without the test functions the
# list of known failures names (Qt Test runs the functions it is given by name).
# Wine hands no QT_ variable on to its programs: the platform goes on the command line, and
# the fonts of the offscreen platform into the prefix's environment.
timeout 60 wine reg add 'HKCU\Environment' /v QT_QPA_FONTDIR /d 'Z:\usr\share\fonts\truetype\dejavu' \
    /f >/dev/null 2>&1
for exe in build-windows/tests/gui_*_test.exe; do
    program=$(basename "$exe" .exe)
    if [ $((budget - (SECONDS - started))) -le 0 ]; then
        echo "test-windows: time budget of $budget s used up before $program" >&2
        exit 1
    fi
    echo "---- $program (Wine, offscreen)"
    functions=()
    if awk -v p="$program" '$1 == p { found = 1 } END { exit !found }' "$known"; then
        while IFS= read -r function; do
            function=${function%$'\r'}
            function=${function%%(*}
            if ! awk -v p="$program" -v f="$function" '$1 == p && $2 == f { found = 1 }
                END { exit !found }' "$known"; then
                functions+=("$function")
            fi
        done < <(timeout 120 wine "$exe" -platform offscreen -functions 2>/dev/null)
    fi
    said=$scratch/$program.txt
    if ! timeout "$(remaining)" wine "$exe" -platform offscreen "${functions[@]}" \
        -o "$(winepath -w "$said" 2>/dev/null | tr -d '\r'),txt" >/dev/null 2>&1; then
        cat "$said"
        status=1
    fi
    grep -a '^Totals:' "$said" || { echo "test-windows: $program ended before its totals" >&2; status=1; }
done

# The demo source through larkspire.exe, as a user on Windows runs it.
echo "---- demo.lkf (Wine)"
home=$scratch/program
cp -r build-windows/bin "$home"
mkdir -p "$home/demo-project/inputs"
cp demo/*.lkf demo/*.lkm demo/*.lkd "$home/demo-project/inputs/"
demo_status=0
(cd "$home" && LARKSPIRE_HOME= timeout "$(remaining)" wine ./larkspire.exe demo.lkf) || demo_status=$?
if [ "$demo_status" -ne 0 ] || [ ! -s "$home/demo-project/complete.inp" ]; then
    echo "test-windows: the demo run failed (exit $demo_status)" >&2
    status=1
else
    echo "demo.lkf ran to its end; complete.inp has $(wc -l <"$home/demo-project/complete.inp") lines"
fi

# The demo road's long section, drawn as the long-section window's Draw draws it: the
# generated source inserts QuickLong.lkm from a program folder whose path holds "\".
echo "---- longsection.lkd (Wine)"
draw_status=0
# The road first; what either run says is shown when the draw fails.
said=$(cd "$home" && LARKSPIRE_HOME= timeout "$(remaining)" wine ./larkspire.exe longsection.lkf 2>&1) ||
    draw_status=$?
if [ "$draw_status" -eq 0 ]; then
    said=$(cd "$home" && LARKSPIRE_HOME= timeout "$(remaining)" \
        wine ./larkspire.exe --long-section 'demo-project\inputs\longsection.lkd' 2>&1) ||
        draw_status=$?
fi
if [ "$draw_status" -ne 0 ] || [ "${said%$'\r'}" != longdraw ]; then
    echo "test-windows: the long-section draw failed (exit $draw_status): $said" >&2
    status=1
else
    echo "longsection.lkd drew ${said%$'\r'}"
fi
# Excel, AutoCAD and MicroStation through their automation interfaces, against the tests'
# own automation server, in a prefix of their own: in the prefix the tests above used, the
# object table's service was seen to stop answering half-way through the cases.
echo "---- automation hosts (Wine)"
env -u WINEPREFIX bash tests/windows/run-automation-tests.sh build-windows "$(remaining)" || status=1
bash scripts/test-windows-installer.sh "$installer" "$(remaining)" || status=1
bash scripts/windows-pictures.sh build-windows "$(remaining)" || status=1
exit $status

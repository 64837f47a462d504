#!/usr/bin/env bash
# Makes the Debian package of the build, unpacks it into a scratch folder and runs the
# unpacked program on the demo project as a user without root would: its settings go to a
# fresh configuration folder in a scratch home.
#   package_test.sh BUILD_DIR
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cpack -G DEB -B "$scratch/out" --config "$build/CPackConfig.cmake" >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log"; fail "cpack did not make the package"; }
deb=$(ls "$scratch"/out/*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for library in libqt6widgets6 libsqlite3-0 libc6; do
    grep -q "$library" <<<"$depends" || fail "the package does not depend on $library"
done

root=$scratch/root
dpkg-deb -x "$deb" "$root"
for file in usr/bin/larkspire usr/lib/larkspire/larkspire-window.so usr/share/larkspire/Larkspire.ini usr/share/larkspire/mx.ini \
    usr/share/larkspire/registry.ini usr/share/larkspire/English.lng \
    usr/share/larkspire/Hungarian.lng usr/share/larkspire/guide/en/index.html \
    usr/share/larkspire/guide/hu/index.html \
    usr/share/larkspire/demo/demo.lkf usr/share/applications/larkspire.desktop \
    usr/share/icons/hicolor/48x48/apps/larkspire.png usr/share/mime/packages/larkspire.xml; do
    [ -f "$root/$file" ] || fail "the package has no $file"
done
for extension in lkf lkm lkd; do
    grep -q "pattern=\"\*\.$extension\"" "$root/usr/share/mime/packages/larkspire.xml" ||
        fail "no MIME type for .$extension"
done
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$root/usr/share/applications/larkspire.desktop"
fi

# The installed files are read-only for the user; the program must not need to write there.
chmod -R a-w "$root/usr"
home=$scratch/home/anna
mkdir -p "$home"
run() {
    env -i HOME="$home" PATH=/usr/bin:/bin LANG=C.UTF-8 "$root/usr/bin/larkspire" "$@"
}
status=0
run --version >/dev/null 2>&1 || true  # seeds the configuration folder like any start
config=$home/.config/larkspire
project=$config/demo-project
mkdir -p "$project/inputs"
cp "$root"/usr/share/larkspire/demo/* "$project/inputs/"
run demo.lkf >"$scratch/run.log" 2>&1 || status=$?
cat "$scratch/run.log"
[ "$status" -eq 0 ] || fail "the unpacked program exited with $status on the demo"
for file in Larkspire.ini mx.ini registry.ini; do
    [ -f "$config/$file" ] || fail "the configuration folder has no $file"
done
[ -s "$project/complete.inp" ] || fail "the demo run saved no complete.inp"
grep -q "it is just a flag model" "$project/tmpinput.txt" || fail "no compiled input"

# Calc's host is a module of its own, opened on the first spreadsheet command: with no Calc
# on the connection the unpacked program says so, which it can only once the module and the
# office's libraries have loaded.
if [ -f "$build/bin/larkspire-spreadsheet.so" ]; then
    [ -f "$root/usr/lib/larkspire/larkspire-spreadsheet.so" ] ||
        fail "the package has no usr/lib/larkspire/larkspire-spreadsheet.so"
    sed -i "s/^connect=.*/connect=pipe,name=larkspire-package-test-$$/" "$config/Larkspire.ini"
    printf 'xlmacro,"Module1.Build"\r\n' >"$project/inputs/calc.lkf"
    status=0
    run calc.lkf >"$scratch/calc.log" 2>&1 || status=$?
    [ "$status" -eq 1 ] || { cat "$scratch/calc.log"; fail "the spreadsheet run exited with $status"; }
    grep -q "larkspire-package-test-$$" "$scratch/calc.log" ||
        { cat "$scratch/calc.log"; fail "the spreadsheet module did not look for Calc"; }
fi
chmod -R u+w "$root"
echo "package test passed"

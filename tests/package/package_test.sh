#!/usr/bin/env bash
# Makes the Debian packages of the build (larkspire, and larkspire-calc with Calc's host),
# checks them as a Debian packager would (lintian, the desktop entry, the AppStream data,
# the manual page, the bash completion), unpacks them into a scratch folder and runs the
# unpacked program as a user without root would: its settings go to a fresh configuration
# folder in a scratch home, its default project among that user's data. A check whose tool
# is missing fails: scripts/setup-debian.sh installs them all.
#   package_test.sh BUILD_DIR
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'chmod -R u+w "$scratch"; rm -rf "$scratch"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
for tool in cpack dpkg-deb lintian desktop-file-validate appstreamcli man bash; do
    command -v "$tool" >/dev/null || fail "$tool is missing: run scripts/setup-debian.sh"
done
[ -f /usr/share/bash-completion/bash_completion ] ||
    fail "bash-completion is missing: run scripts/setup-debian.sh"

cpack -G DEB -B "$scratch/out" --config "$build/CPackConfig.cmake" >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log"; fail "cpack did not make the package"; }
deb=$(ls "$scratch"/out/larkspire_*.deb)
calc=$(ls "$scratch"/out/larkspire-calc_*.deb 2>/dev/null || true)
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for library in libqt6widgets6 libsqlite3-0 libc6; do
    grep -q "$library" <<<"$depends" || fail "the package does not depend on $library"
done
# The office is the concern of larkspire-calc alone.
! grep -Eq 'libuno|libreoffice|uno-libs' <<<"$depends" || fail "larkspire depends on the office"
dpkg-deb -f "$deb" Description | grep -q '^ *;' && fail "the Description has lines of a CMake list"

# Debian's own checks of the packages: no error and no warning.
lintian -EvIL +pedantic --fail-on error,warning "$deb" $calc >"$scratch/lintian.log" 2>&1 ||
    { cat "$scratch/lintian.log"; fail "lintian found errors or warnings"; }
grep -Ev '^(N:|$)' "$scratch/lintian.log" || true

root=$scratch/root
dpkg-deb -x "$deb" "$root"
[ -z "$calc" ] || dpkg-deb -x "$calc" "$root"
for file in usr/bin/larkspire usr/lib/larkspire/modules/larkspire-window.so usr/share/larkspire/Larkspire.ini \
    usr/share/larkspire/mx.ini usr/share/larkspire/registry.ini usr/share/larkspire/English.lng \
    usr/share/larkspire/Hungarian.lng usr/share/larkspire/guide/en/index.html \
    usr/share/larkspire/guide/hu/index.html \
    usr/share/larkspire/demo/demo.lkf usr/share/applications/larkspire.desktop \
    usr/share/icons/hicolor/48x48/apps/larkspire.png usr/share/mime/packages/larkspire.xml \
    usr/share/man/man1/larkspire.1.gz usr/share/bash-completion/completions/larkspire \
    usr/share/metainfo/dev.larkspire.larkspire.metainfo.xml usr/share/doc/larkspire/copyright \
    usr/share/doc/larkspire/changelog.gz; do
    [ -f "$root/$file" ] || fail "the package has no $file"
done
for extension in lkf lkm lkd; do
    grep -q "pattern=\"\*\.$extension\"" "$root/usr/share/mime/packages/larkspire.xml" ||
        fail "no MIME type for .$extension"
done
desktop=$root/usr/share/applications/larkspire.desktop
desktop-file-validate "$desktop" || fail "the desktop entry does not validate"
grep -qx 'Exec=larkspire --select %f' "$desktop" || fail "the desktop entry does not select its file"
grep -q '^MimeType=.*text/x-larkspire-source;' "$desktop" || fail "the desktop entry has no MIME types"
appstreamcli validate --no-net "$root/usr/share/metainfo/dev.larkspire.larkspire.metainfo.xml" ||
    fail "the AppStream data does not validate"
warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -l \
    "$root/usr/share/man/man1/larkspire.1.gz" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "the manual page has warnings: $warnings"

# The completion offers the options, and sources where a source goes.
mkdir -p "$scratch/sources"
touch "$scratch/sources/road.lkf" "$scratch/sources/notes.txt" "$scratch/sources/long.lkd"
complete_words() {
    (cd "$scratch/sources" && bash -c '
        source /usr/share/bash-completion/bash_completion
        source "$1"; shift
        COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); COMP_LINE="$*"; COMP_POINT=${#COMP_LINE}
        _larkspire larkspire "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
        printf "%s\n" "${COMPREPLY[@]}" | sort | tr "\n" " "' \
        complete "$root/usr/share/bash-completion/completions/larkspire" "$@")
}
[ "$(complete_words larkspire --no)" = "--no-message-box --no-wait " ] ||
    fail "the completion of --no gave: $(complete_words larkspire --no)"
[ "$(complete_words larkspire '')" = "road.lkf " ] ||
    fail "the completion of a source gave: $(complete_words larkspire '')"
[ "$(complete_words larkspire --long-section '')" = "long.lkd " ] ||
    fail "the completion of --long-section gave: $(complete_words larkspire --long-section '')"

# The installed files are read-only for the user; the program must not need to write there.
chmod -R a-w "$root/usr"
home=$scratch/home/anna
mkdir -p "$home"
run() {
    env -i HOME="$home" PATH=/usr/bin:/bin LANG=C.UTF-8 "$root/usr/bin/larkspire" "$@"
}
# The help, the version and a refused command line write nothing.
run --help >/dev/null
run --version | grep -qx 'larkspire (Larkspire) [0-9.]*' || fail "--version names no version"
status=0
run -x >/dev/null 2>&1 || status=$?
[ "$status" -eq 2 ] || fail "a refused command line exited with $status"
[ -z "$(ls -A "$home")" ] || fail "--help, --version or -x wrote into the home: $(ls -A "$home")"

status=0
run demo.lkf >"$scratch/run.log" 2>&1 || status=$?
cat "$scratch/run.log"
[ "$status" -eq 0 ] || fail "the unpacked program exited with $status on the demo"
config=$home/.config/larkspire
project=$home/.local/share/larkspire/demo-project
for file in Larkspire.ini mx.ini registry.ini; do
    [ -f "$config/$file" ] || fail "the configuration folder has no $file"
done
[ -s "$project/complete.inp" ] || fail "the demo run saved no complete.inp in $project"
grep -q "it is just a flag model" "$project/tmpinput.txt" || fail "no compiled input"

# The long section and its picture, from the installed layout.
run longsection.lkf >"$scratch/long.log" 2>&1 || { cat "$scratch/long.log"; fail "longsection.lkf"; }
drawn=$(run --long-section "$project/inputs/longsection.lkd" 2>&1) ||
    fail "--long-section failed: $drawn"
[ "$drawn" = "longdraw" ] || fail "--long-section drew: $drawn"
run --draw longdraw "$scratch/long.svg" >"$scratch/draw.log" 2>&1 ||
    { cat "$scratch/draw.log"; fail "--draw failed"; }
grep -q '<svg' "$scratch/long.svg" || fail "--draw wrote no picture"

# A new user in a Hungarian locale gets Hungarian settings.
hu_home=$scratch/home/bela
mkdir -p "$hu_home"
env -i HOME="$hu_home" PATH=/usr/bin:/bin LANG=hu_HU.UTF-8 "$root/usr/bin/larkspire" demo.lkf \
    >/dev/null 2>&1 || true
grep -q '^lang=Hungarian' "$hu_home/.config/larkspire/Larkspire.ini" ||
    fail "a Hungarian locale gave no Hungarian settings"

# Calc's host is a package of its own, opened on the first spreadsheet command: with no Calc
# on the connection the unpacked program says so, which it can only once the module and the
# office's libraries have loaded.
if [ -f "$build/bin/larkspire-spreadsheet.so" ]; then
    [ -n "$calc" ] || fail "no larkspire-calc package"
    [ -f "$root/usr/lib/larkspire/modules/larkspire-spreadsheet.so" ] ||
        fail "larkspire-calc has no usr/lib/larkspire/modules/larkspire-spreadsheet.so"
    dpkg-deb -f "$calc" Depends | grep -q libreoffice-calc || fail "larkspire-calc needs no Calc"
    chmod u+w "$config/Larkspire.ini"
    sed -i "s/^connect=.*/connect=pipe,name=larkspire-package-test-$$/" "$config/Larkspire.ini"
    printf 'xlmacro,"Module1.Build"\r\n' >"$project/inputs/calc.lkf"
    status=0
    run calc.lkf >"$scratch/calc.log" 2>&1 || status=$?
    [ "$status" -eq 1 ] || { cat "$scratch/calc.log"; fail "the spreadsheet run exited with $status"; }
    grep -q "larkspire-package-test-$$" "$scratch/calc.log" ||
        { cat "$scratch/calc.log"; fail "the spreadsheet module did not look for Calc"; }
fi
cat "$scratch/lintian.log"
echo "package test passed"

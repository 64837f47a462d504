#!/usr/bin/env bash
# The Windows installer under Wine, in the prefix WINEPREFIX names (scripts/test-windows.sh
# makes one of its own): installs silently, runs the installed program on the demo as a new
# user does, uninstalls silently, and checks that nothing the installer added is left and
# that the user's settings and projects are.
# Usage: scripts/test-windows-installer.sh INSTALLER [seconds]
set -euo pipefail
installer=$1
budget=${2:-600}
started=$SECONDS
: "${WINEPREFIX:?the Wine prefix to install into}"

remaining() {
    local left=$((budget - (SECONDS - started)))
    echo $((left > 0 ? left : 1))
}
fail() {
    echo "test-windows-installer: $*" >&2
    exit 1
}
# A folder of this Wine user, as Windows and as this machine name it.
windows_folder() { timeout 60 wine cmd /c echo "%$1%" 2>/dev/null | tr -d '\r'; }
unix_path() { winepath -u "$1" 2>/dev/null | tr -d '\r'; }
registry_has() { timeout 60 wine reg query "$1" >/dev/null 2>&1; }

echo "---- $(basename "$installer") /S (Wine)"
timeout "$(remaining)" wine "$installer" /S || fail "the installer failed"
timeout "$(remaining)" wineserver -w

program_windows='C:\Program Files\Larkspire'
program=$(unix_path "$program_windows")
menu=$(unix_path "$(windows_folder ProgramData)")/Microsoft/Windows/Start\ Menu/Programs/Larkspire
for file in larkspire.exe larkspire-window.dll English.lng Hungarian.lng QuickLong.lkm \
    guide/en/index.html guide/hu/index.html defaults/Larkspire.ini defaults/mx.ini defaults/registry.ini \
    demo/demo.lkf Uninstall.exe; do
    [ -f "$program/$file" ] || fail "the installer left out $file"
done
[ -f "$menu/Larkspire.lnk" ] || fail "no Start-menu entry in $menu"
for type in .lkf .lkm .lkd; do
    timeout 60 wine reg query "HKLM\\Software\\Classes\\$type" /ve 2>/dev/null | grep -q Larkspire ||
        fail "$type is not registered"
done
timeout 60 wine reg query 'HKLM\Software\Classes\Larkspire.Source\shell\open\command' /ve \
    2>/dev/null | grep -q -- '--select' || fail "opening a source would not select it"
installed_files=$(cd "$program" && find . | sort)
echo "installed: $(echo "$installed_files" | wc -l) files and folders, Start-menu entry, file types"

# The installed program as a new user starts it: the settings come into %APPDATA%, the
# demo project into Documents.
appdata=$(unix_path "$(windows_folder APPDATA)")/Larkspire
documents_windows="$(windows_folder USERPROFILE)\\Documents"
project=$(unix_path "$documents_windows")/Larkspire/demo-project
echo "---- installed larkspire.exe demo.lkf (Wine)"
(cd "$(unix_path 'C:\')" && timeout "$(remaining)" wine "$program_windows\\larkspire.exe" demo.lkf) ||
    fail "the installed program failed on the demo"
[ -s "$project/complete.inp" ] || fail "the demo run left no $project/complete.inp"
[ -f "$appdata/Larkspire.ini" ] && [ -f "$appdata/mx.ini" ] || fail "no settings in $appdata"
echo "---- installed larkspire.exe --long-section (Wine)"
(cd "$(unix_path 'C:\')" && timeout "$(remaining)" wine "$program_windows\\larkspire.exe" \
    longsection.lkf >/dev/null) || fail "the installed program failed on the demo road"
said=$(cd "$(unix_path 'C:\')" && timeout "$(remaining)" wine "$program_windows\\larkspire.exe" \
    --long-section "$documents_windows\\Larkspire\\demo-project\\inputs\\longsection.lkd" 2>&1) ||
    fail "the installed long-section draw failed: $said"
[ "${said%$'\r'}" = longdraw ] || fail "the installed long-section draw said: $said"
[ "$(cd "$program" && find . | sort)" = "$installed_files" ] ||
    fail "the program wrote into its installed folder"

echo "---- Uninstall.exe /S (Wine)"
# The uninstaller goes on from a copy of itself in %TEMP%; wineserver -w waits for it.
timeout "$(remaining)" wine "$program_windows\\Uninstall.exe" /S || fail "the uninstaller failed"
timeout "$(remaining)" wineserver -w
[ ! -e "$program" ] || fail "left in the program folder: $(cd "$program" && find . | head)"
[ ! -e "$menu" ] || fail "the Start-menu folder is left: $menu"
for key in 'HKLM\Software\Classes\.lkf' 'HKLM\Software\Classes\.lkm' \
    'HKLM\Software\Classes\.lkd' 'HKLM\Software\Classes\Larkspire.Source' \
    'HKLM\Software\Classes\Larkspire.Module' 'HKLM\Software\Classes\Larkspire.LongSection' \
    'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Larkspire' \
    'HKLM\Software\Larkspire\Larkspire'; do
    ! registry_has "$key" || fail "the uninstaller left $key"
done
[ -f "$appdata/Larkspire.ini" ] || fail "the silent uninstall took the user's settings"
[ -s "$project/complete.inp" ] || fail "the uninstall took the user's project"
echo "installed, run and uninstalled; the user's settings and project stay"

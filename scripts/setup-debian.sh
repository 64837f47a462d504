#!/usr/bin/env bash
# Installs the Debian packages the build needs, when they are missing (dpkg-dev and file
# make the Debian package, xvfb runs the window for its README pictures and, with
# openbox, for the tests of where windows land under a window manager). The package test's
# checks need theirs too: lintian, desktop-file-validate (desktop-file-utils), appstreamcli
# (appstream), man --warnings (man-db, groff) and the completion (bash-completion).
set -euo pipefail

packages=(cmake ninja-build g++ pkg-config libsqlite3-dev libgtest-dev libgmock-dev
          libbenchmark-dev clang-format qt6-base-dev qt6-svg-dev xauth libgl-dev locales m4 time
          clang libclang-rt-14-dev dpkg-dev file xvfb openbox)
packages+=(lintian desktop-file-utils appstream man-db groff-base bash-completion)
# LibreOffice Calc without windows and its SDK, for the spreadsheet host and its tests.
packages+=(libreoffice-calc-nogui libreoffice-dev)
bash "$(dirname "$0")/install-packages.sh" "${packages[@]}"

# A locale with a decimal comma, so that the tests of number conversions in such a locale run.
if ! locale -a 2>/dev/null | grep -qi '^hu_HU\.utf-\?8$'; then
    if command -v localedef >/dev/null 2>&1 && [ -d /usr/share/i18n/locales ]; then
        sudo_cmd=()
        if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
        "${sudo_cmd[@]}" localedef -i hu_HU -f UTF-8 hu_HU.UTF-8 || echo "hu_HU.UTF-8 could not be made; its tests are skipped"
    fi
fi

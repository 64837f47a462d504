#!/usr/bin/env bash
# Builds a static Qt 6 (Core, Gui, Widgets, Test) for 64-bit Windows (mingw-w64, posix
# threads) from Debian's own source package, and installs it into a cache folder outside the
# clone, named after the Qt version and a hash of everything that shapes the build. A cache
# that is already complete is reused at once. Prints the folder on its last line.
#
# Qt 6.4.2 is the version the Linux build uses, so the host tools (moc, rcc, uic) are
# Debian's installed ones and only the Windows libraries are built here.
#
# Usage: scripts/build-qt-windows.sh [cache-root]  (default /var/cache/larkspire, or
# LARKSPIRE_QT_CACHE_ROOT). LARKSPIRE_QT_JOBS sets the build's jobs (default nproc).
set -euo pipefail
cd "$(dirname "$0")/.."
root=${1:-${LARKSPIRE_QT_CACHE_ROOT:-/var/cache/larkspire}}
jobs=${LARKSPIRE_QT_JOBS:-$(nproc)}

qt_version=6.4.2
source_package=qt6-base
source_version=6.4.2+dfsg-10
dsc=${source_package}_${source_version}.dsc
# The .dsc as Debian published it; it names every other file with its hash in turn.
dsc_sha256=1b4b5c8610a553d4211fa81e268b1a3b0a6339ae5444fdb7e60d7616da651970

toolchain=$PWD/cmake/mingw-w64-x86_64.cmake
# What the program needs, and no more: no network, SQL, OpenGL or printing. The offscreen
# platform plugin, which lets the window tests run headless, needs FreeType (Qt's own copy).
# The traps of this version met on the way: the dynamic-GL path is built unless turned off
# on its own, DirectWrite 3 is needed unless Direct2D is there, and Debian strips wintab.
qt_features=(
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_BUILD_TYPE=Release
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_testlib=ON
    -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
    -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF
    -DFEATURE_tabletevent=OFF -DFEATURE_dynamicgl=OFF
    -DFEATURE_freetype=ON -DFEATURE_system_freetype=OFF -DFEATURE_fontconfig=OFF -DFEATURE_icu=OFF -DFEATURE_glib=OFF
    -DFEATURE_zstd=OFF -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF
    -DFEATURE_system_jpeg=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_doubleconversion=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF
)
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
packages=(g++-mingw-w64-x86-64-posix cmake ninja-build dpkg-dev qt6-base-dev qt6-base-dev-tools)
bash scripts/install-packages.sh "${packages[@]}"
host_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
if [ "${host_version%%+*}" != "$qt_version" ]; then
    echo "build-qt-windows: the host Qt is $host_version, not $qt_version" >&2
    exit 1
fi

# The cache's name changes with the sources, the features and the compiler.
flags_hash=$( (printf '%s\n' "$source_version" "${qt_features[@]}"
    x86_64-w64-mingw32-g++-posix --version | sed -n 1p) | sha256sum | cut -c1-12)
prefix=$root/qt-$qt_version-$flags_hash
stamp=$prefix/.larkspire-complete
if [ -f "$stamp" ]; then
    echo "Qt for Windows: reusing $prefix" >&2
    echo "$prefix"
    exit 0
fi

"${sudo_cmd[@]}" mkdir -p "$root"
if [ -n "${sudo_cmd[*]}" ]; then "${sudo_cmd[@]}" chown "$(id -u):$(id -g)" "$root"; fi
# The scratch folder of this build: kept when the build fails, so that a second run goes on
# where the first stopped; removed once the Qt is installed.
work=$root/.build-qt-$qt_version-$flags_hash
mkdir -p "$work"
chmod 755 "$work"
source_entry=/etc/apt/sources.list.d/larkspire-qt-source.sources
cleanup() {
    if [ -f "$source_entry" ]; then
        "${sudo_cmd[@]}" rm -f "$source_entry"
        # Forget the source lists again, so the machine's apt is as it was.
        "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 update >/dev/null 2>&1 || true
    fi
}
trap cleanup EXIT

# The source package, through a deb-src entry of the same archive as the binary packages;
# the entry is removed again on the way out.
fetch_sources() {
    local uri
    uri=$(awk '/^URIs:/ { print $2; exit }' /etc/apt/sources.list.d/debian.sources 2>/dev/null ||
        true)
    uri=${uri:-http://deb.debian.org/debian}
    printf 'Types: deb-src\nURIs: %s\nSuites: bookworm\nComponents: main\nSigned-By: %s\n' \
        "$uri" /usr/share/keyrings/debian-archive-keyring.gpg |
        "${sudo_cmd[@]}" tee "$source_entry" >/dev/null
    "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 update >&2
    (cd "$work" && apt-get source --download-only "$source_package=$source_version" >&2)
    cleanup

    # The .dsc against its pinned hash, then every file it names against the hash it gives.
    local actual
    actual=$(sha256sum "$work/$dsc" | cut -d' ' -f1)
    if [ "$actual" != "$dsc_sha256" ]; then
        echo "build-qt-windows: $dsc has the hash $actual, not $dsc_sha256" >&2
        exit 1
    fi
    awk '/^Checksums-Sha256:/ { on = 1; next } /^[^ ]/ { on = 0 } on && NF == 3 { print $1 "  " $3 }' \
        "$work/$dsc" >"$work/files.sha256"
    [ -s "$work/files.sha256" ]
    (cd "$work" && sha256sum -c --quiet files.sha256 >&2)
    rm -rf "$work/qt-source"
    (cd "$work" && dpkg-source --no-check -x "$dsc" qt-source >&2)
    touch "$work/.sources-checked"
}
started=$SECONDS
if [ ! -f "$work/.sources-checked" ]; then
    fetch_sources
    echo "Qt for Windows: sources fetched and checked in $((SECONDS - started)) s" >&2
fi

build_started=$SECONDS
"${sudo_cmd[@]}" rm -rf "$prefix"
[ -f "$work/build/build.ninja" ] || cmake -G Ninja -S "$work/qt-source" -B "$work/build" \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    "${qt_features[@]}" >&2
# A compiler killed for memory on a busy machine gets a second go, with fewer jobs.
if ! cmake --build "$work/build" -j"$jobs" >&2; then
    echo "Qt for Windows: the build failed; once more with two jobs" >&2
    cmake --build "$work/build" -j2 >&2
fi
cmake --install "$work/build" >&2
touch "$stamp"
rm -rf "$work"
echo "Qt for Windows: built and installed in $((SECONDS - build_started)) s" >&2
echo "$prefix"

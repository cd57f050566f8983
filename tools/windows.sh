#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Varnopel for 64-bit Windows on Debian 12 (run as root) and proves it under Wine:
#   bash tools/windows.sh            everything below, in order
#   bash tools/windows.sh qt         only the Windows Qt (once; later runs reuse the cache)
#   bash tools/windows.sh build      cross-build the program, the tests, the driver and the monkey
#   bash tools/windows.sh test       the tests under Wine (ctest), then the pixel comparison with Linux
#   bash tools/windows.sh dist       dist/varnopel-1.0-win64.zip, dist/varnopel-1.0-win64-setup.exe and
#                                    dist/varnopel-1.0-win64.msi, each installer tested under Wine
#   bash tools/windows.sh vorhanden  exit status 0 when the Windows Qt is in the cache (changes nothing)
#
# Qt 6.4.2 (Debian's qt6-base source, the same version as the Linux build) is built statically with
# MinGW-w64, together with Debian's libjpeg-turbo, into
#   ${VARNOPEL_WINDOWS_CACHE:-/var/cache/varnopel-windows}/qt-<version>-<hash of the configure line>
# The first run costs about 52 CPU-minutes (11 minutes with 8 jobs on a busy machine, 30 on 2) and 3 GB of
# temporary space; afterwards the folder holds 115 MB and a whole run costs 2 to 4 minutes.
# JOBS (default 8) sets the parallel jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
SRC=$(pwd)
STAGE=${1:-all}
JOBS=${JOBS:-8}
CACHE=${VARNOPEL_WINDOWS_CACHE:-/var/cache/varnopel-windows}
BUILD=${VARNOPEL_WINDOWS_BUILD:-$SRC/build-windows}
QTVERSION=6.4.2
log() { echo "== $(date +%T) windows: $*"; }

# ---------------------------------------------------------------- packages
pakete=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev
        wine64 wine fonts-wine locales cmake ninja-build nasm perl python3 qt6-base-dev qt6-base-dev-tools
        fonts-liberation qt6-translations-l10n xvfb xauth openbox x11-utils xdotool imagemagick nsis zip unzip googletest libgtest-dev dpkg-dev time
        msitools wixl icoutils)
# pakete_installieren, apt_quelle, cache_sperren and cache_entsperren
source tools/qt-cache.sh

# ---------------------------------------------------------------- Qt for Windows, once
# The configure line; @PREFIX@ and @TC@ stand for paths inside the keyed folder.
QT_OPTIONS=(-xplatform win32-g++ -qt-host-path /usr -release -static -static-runtime -opensource -confirm-license
    -nomake examples -nomake tests -no-opengl -qt-zlib -qt-libpng -system-libjpeg -qt-freetype -qt-harfbuzz
    -qt-pcre -no-dbus -no-icu -no-pkg-config -no-zstd -no-feature-sql -no-feature-network)
qt_schluessel() {
    { echo "$QTVERSION"; printf '%s\n' "${QT_OPTIONS[@]}"; cat tools/windows/mingw64.cmake; echo wintab-stub jpeg-2.1.5; } |
        sha256sum | cut -c1-12
}
QTROOT=$CACHE/qt-$QTVERSION-$(qt_schluessel)
QTPREFIX=$QTROOT/qt
TC=$QTROOT/mingw64.cmake
# The work folders of one configure line: a run for another line never touches them.
WORK=$CACHE/work/qt-$QTVERSION-$(qt_schluessel)

# The lock of the keyed folder: a second run waits until the first has built and installed everything
# and written `fertig`, and then takes the cache as it is.
qt_sperren() { cache_sperren "$QTROOT.lock"; }

qt_bauen() {
    if [ -f "$QTROOT/fertig" ]; then log "Qt for Windows from the cache: $QTROOT"; return 0; fi
    qt_sperren
    if [ -f "$QTROOT/fertig" ]; then log "Qt for Windows from the cache: $QTROOT (built by another run)"; return 0; fi
    log "building Qt $QTVERSION for Windows into $QTROOT (first run only)"
    local t0=$SECONDS
    rm -rf "$WORK"
    mkdir -p "$QTROOT/logs" "$WORK"
    cp tools/windows/mingw64.cmake "$TC"
    local L=$QTROOT/logs
    apt_quelle qt6-base "$QTVERSION+dfsg-10"
    apt_quelle libjpeg-turbo 1:2.1.5-2
    local qtsrc=$CACHE/src/qt6-base-$QTVERSION+dfsg jpegsrc=$CACHE/src/libjpeg-turbo-2.1.5
    # Debian removed src/3rdparty/wintab: Wine's LGPL headers stand in for it.
    if [ ! -f "$qtsrc/src/3rdparty/wintab/wintab.h" ]; then
        local x=$WORK/wine-dev
        rm -rf "$x" && mkdir -p "$x" && (cd "$x" && apt-get download "libwine-dev=$(dpkg-query -W -f='${Version}' wine64)" >/dev/null 2>&1)
        dpkg-deb -x "$x"/libwine-dev_*.deb "$x/x"
        mkdir -p "$qtsrc/src/3rdparty/wintab"
        { printf '/* Wine (LGPL-2.1+) wintab.h; Debian removed src/3rdparty/wintab */\n#pragma once\n#include <windows.h>\n#include <_mingw_dxhelper.h>\n#ifndef API\n#define API WINAPI\n#endif\n'
          cat "$x/x/usr/include/wine/wine/windows/wintab.h"; } >"$qtsrc/src/3rdparty/wintab/wintab.h"
        cp "$x/x/usr/include/wine/wine/windows/pktdef.h" "$qtsrc/src/3rdparty/wintab/pktdef.h"
    fi
    log "libjpeg-turbo"
    local b=$WORK/jpeg
    rm -rf "$b"
    cmake -S "$jpegsrc" -B "$b" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$TC" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$QTROOT/deps" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=ON -DWITH_TURBOJPEG=OFF >"$L/jpeg.log" 2>&1
    cmake --build "$b" -j"$JOBS" >>"$L/jpeg.log" 2>&1
    cmake --install "$b" >>"$L/jpeg.log" 2>&1
    rm -rf "$b"
    log "Qt configure"
    b=$WORK/qt
    rm -rf "$b" && mkdir -p "$b"
    local conf=("$qtsrc/configure" -prefix "$QTPREFIX" "${QT_OPTIONS[@]}"
                -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$TC" -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)
    printf '%q ' "${conf[@]}" >"$L/configure-line.txt"
    (cd "$b" && "${conf[@]}" >"$L/configure.log" 2>&1) || { tail -30 "$L/configure.log"; return 1; }
    log "Qt build -j$JOBS (log: $L/build.log)"
    (cd "$b" && /usr/bin/time -v -o "$L/build-time.txt" cmake --build . --parallel "$JOBS" >"$L/build.log" 2>&1) ||
        { tail -30 "$L/build.log"; return 1; }
    cmake --install "$b" >"$L/install.log" 2>&1
    gtest_bauen
    rm -rf "$WORK"
    # last, and in one step: a folder with `fertig` is complete
    echo "built in $((SECONDS - t0)) s on $(date -u +%F)" >"$QTROOT/fertig.neu"
    mv "$QTROOT/fertig.neu" "$QTROOT/fertig"
    cache_entsperren
    log "Qt for Windows ready after $((SECONDS - t0)) s"
}

# GoogleTest from Debian's sources (/usr/src/googletest), for the tests.
gtest_bauen() {
    [ -f "$QTROOT/deps/lib/libgtest.a" ] && return 0
    local schon=${CACHE_GESPERRT:-}   # inside qt_bauen the lock is held already
    qt_sperren
    if [ -f "$QTROOT/deps/lib/libgtest.a" ]; then
        [ -n "$schon" ] || cache_entsperren
        return 0
    fi
    log "GoogleTest"
    local b=$WORK/gtest
    rm -rf "$b"
    cmake -S /usr/src/googletest -B "$b" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$TC" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$QTROOT/deps" -DBUILD_GMOCK=OFF -DINSTALL_GTEST=ON >"$QTROOT/logs/gtest.log" 2>&1
    cmake --build "$b" -j"$JOBS" >>"$QTROOT/logs/gtest.log" 2>&1
    cmake --install "$b" >>"$QTROOT/logs/gtest.log" 2>&1
    rm -rf "$b"
    [ -n "$schon" ] || cache_entsperren
}

# ---------------------------------------------------------------- the program, its tests, driver, monkey
export WINEPREFIX=$BUILD/wine
# Every Wine run keeps to the build tree: its home (where Wine's menu builder would write menu entries and
# icons, which is switched off as well) lies beside the prefix.
export HOME=$BUILD/wine-home WINEDLLOVERRIDES="mscoree,mshtml=,winemenubuilder.exe=d"
bauen() {
    gtest_bauen
    log "cross-build into $BUILD"
    "$QTPREFIX/bin/qt-cmake" -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARNOPEL_TESTS=ON \
        -DVARNOPEL_WINEPREFIX="$WINEPREFIX" -DCMAKE_CROSSCOMPILING_EMULATOR="/usr/bin/env;WINEPREFIX=$WINEPREFIX;$SRC/tools/windows/wine.sh" \
        -DVARNOPEL_LINUX_DRIVER="$SRC/build-test/tests/driver/varnopel-drive" \
        -DVARNOPEL_QT_QUELLE="$CACHE/src/qt6-base-$QTVERSION+dfsg" -DVARNOPEL_JPEG_QUELLE="$CACHE/src/libjpeg-turbo-2.1.5" \
        -DCMAKE_AUTORCC_OPTIONS=--no-zstd -DVARNOPEL_WERROR="${VARNOPEL_WERROR:-OFF}" >/dev/null   # the host's rcc compresses with zstd, this Qt reads none
    cmake --build "$BUILD" -j"$JOBS"
    local exe=$BUILD/app/varnopel.exe
    log "varnopel.exe: $(du -k "$exe" | cut -f1) KiB ($(x86_64-w64-mingw32-strip -o "$BUILD/varnopel-stripped.exe" "$exe" &&
        du -k "$BUILD/varnopel-stripped.exe" | cut -f1) KiB stripped), imports: $(x86_64-w64-mingw32-objdump -p "$exe" |
        sed -n 's/^\s*DLL Name: //p' | sort | tr '\n' ' ')"
}

# ---------------------------------------------------------------- the tests under Wine
testen() {
    # the Linux driver that the Windows one is compared with, from the same sources (built again when they
    # changed, else the comparison would hold the new Windows driver against an old Linux one)
    [ -f build-test/CMakeCache.txt ] ||
        cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARNOPEL_TESTS=ON >/dev/null
    cmake --build build-test -j"$JOBS" --target varnopel-drive >/dev/null
    log "tests under Wine (prefix $WINEPREFIX)"
    local t0=$SECONDS
    # a test that Wine itself lets down once (a process that does not start) gets a second run
    (cd "$BUILD" && ctest -j"$JOBS" --timeout 600 --output-on-failure --repeat until-pass:2)
    log "tests under Wine took $((SECONDS - t0)) s"
    log "varnopel.exe on a virtual X display with the windows platform"
    bash tools/windows/fenster.sh "$BUILD/app/varnopel.exe" "$BUILD/bench/varnopel-leer.exe" "$BUILD/startfenster.png" "${VARNOPEL_WINDOWS_RUNS:-0}"
}

# ---------------------------------------------------------------- portable zip, installer, MSI
packen() {
    local version jahr
    version=$(sed -n 's/^project(Varnopel VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
    jahr=$(strings -el "$BUILD/app/varnopel.exe" | grep -A1 -x LegalCopyright | grep -o '20[0-9][0-9]' | head -1)
    local d=$BUILD/dist zip=$SRC/dist/varnopel-$version-win64.zip setup=$SRC/dist/varnopel-$version-win64-setup.exe
    local msi=$SRC/dist/varnopel-$version-win64.msi hinweise=$BUILD/tools/windows/THIRD-PARTY.txt
    local ico=$BUILD/tools/windows/varnopel.ico
    [ -s "$hinweise" ] || { echo "windows: $hinweise is missing (bash tools/windows.sh build)" >&2; return 1; }
    rm -rf "$d" && mkdir -p "$d/Varnopel" "$SRC/dist"
    x86_64-w64-mingw32-strip -o "$d/Varnopel/varnopel.exe" "$BUILD/app/varnopel.exe"
    cp LICENSE "$d/Varnopel/LICENSE.txt"
    cp "$hinweise" "$d/Varnopel/THIRD-PARTY.txt"
    rm -f "$zip" "$setup" "$msi"
    (cd "$d" && zip -q -9 -r "$zip" Varnopel)
    makensis -V2 -DVERSION="$version" -DJAHR="$jahr" -DPROGRAMM="$d/Varnopel/varnopel.exe" -DICON="$ico" \
        -DLIZENZ="$d/Varnopel/LICENSE.txt" -DHINWEISE="$d/Varnopel/THIRD-PARTY.txt" -DAUSGABE="$setup" tools/windows/installer.nsi
    # wixl takes the files by paths relative to where it runs; the second package, of a later version,
    # is for the upgrade test alone
    cp "$ico" "$d/varnopel.ico"
    local v
    for v in "$version" "$version.1"; do
        (cd "$d" && wixl -a x64 -D Version="$v" -D Programm=Varnopel/varnopel.exe -D Icon=varnopel.ico \
             -D Lizenz=Varnopel/LICENSE.txt -D Hinweise=Varnopel/THIRD-PARTY.txt \
             -o "$([ "$v" = "$version" ] && echo "$msi" || echo "$d/neuer.msi")" "$SRC/tools/windows/varnopel.wxs") \
            2> >(grep -v 'unimplemented' >&2)
    done
    log "$(cd "$SRC" && du -k dist/*.zip dist/*setup.exe dist/*.msi | awk '{ printf "%s %d KiB  ", $2, $1 }')"
    # Both installers silently in and out under Wine; the MSI also upgraded in place by the later version.
    bash tools/windows/installer-pruefen.sh "$setup" "$msi" "$d/Varnopel/varnopel.exe" "$d/neuer.msi"
}

if [ "$STAGE" = vorhanden ]; then
    [ -f "$QTROOT/fertig" ] && exit 0
    echo "the Windows Qt is not in $QTROOT"
    exit 1
fi
pakete_installieren
# The comparison with Linux runs both drivers in German; Wine takes the Windows locale from the system's.
locale -a 2>/dev/null | grep -qx 'de_DE.utf8' || localedef -i de_DE -c -f UTF-8 de_DE.UTF-8 || true
qt_bauen
case $STAGE in
    qt) ;;
    build) bauen ;;
    test) testen ;;
    dist) packen ;;
    all) bauen; testen; packen ;;
    *) echo "windows.sh: unknown stage $STAGE (qt, build, test, dist, all or vorhanden)" >&2; exit 2 ;;
esac

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Varnopel for the browser (WebAssembly) on Debian 12 (run as root) and proves it in Chromium:
#   bash tools/web.sh            everything below, in order
#   bash tools/web.sh qt         only Qt for the browser (once; later runs reuse the cache)
#   bash tools/web.sh build      the program for the browser, then dist/web/ and dist/varnopel-1.0-web.zip
#   bash tools/web.sh test       the walk in headless Chromium and the pixel comparison with Linux
#   bash tools/web.sh messen     the budgets (download, first frame, heap, drag), see docs/performance.md
#   bash tools/web.sh vorhanden  exit status 0 when Qt for the browser is in the cache (changes nothing)
#
# Qt 6.4.2 (Debian's qt6-base source, the version of the Linux build) is built statically for wasm with
# Debian's emscripten, together with Debian's libjpeg-turbo, into
#   ${VARNOPEL_WEB_CACHE:-/var/cache/varnopel-web}/qt-<version>-<hash of the configure line>
# under a lock, so that two runs never build into one folder at once. The first run costs about 25
# CPU-minutes (6 minutes with 6 jobs); afterwards a whole run costs a few minutes.
# JOBS (default 6) sets the parallel jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
SRC=$(pwd)
STAGE=${1:-all}
JOBS=${JOBS:-6}
CACHE=${VARNOPEL_WEB_CACHE:-/var/cache/varnopel-web}
BUILD=${VARNOPEL_WEB_BUILD:-$SRC/build-web}
QTVERSION=6.4.2
log() { echo "== $(date +%T) web: $*"; }

# ---------------------------------------------------------------- packages
pakete=(emscripten binaryen cmake ninja-build python3 perl qt6-base-dev qt6-base-dev-tools qt6-translations-l10n
        dpkg-dev time brotli gzip zip fonts-liberation chromium util-linux libjpeg-dev libfontconfig-dev imagemagick)
# pakete_installieren, apt_quelle, cache_sperren and cache_entsperren
source tools/qt-cache.sh

# ---------------------------------------------------------------- emscripten as Qt expects it
# This machine's node may not be Debian's; emcc's JS optimizer needs Debian's acorn from /usr/share/nodejs.
export NODE_PATH=/usr/share/nodejs

# ---------------------------------------------------------------- Qt for the browser, once
# Stock Qt: asyncify lets a message box or dialog wait in exec() above a working window.
QT_OPTIONS=(-platform wasm-emscripten -qt-host-path /usr -release -static -opensource -confirm-license
    -nomake examples -nomake tests -opengl es2 -qt-zlib -qt-libpng -system-libjpeg -qt-freetype -qt-harfbuzz
    -qt-pcre -no-dbus -no-icu -no-pkg-config -no-zstd -no-feature-sql -no-feature-network -no-feature-thread
    -device-option QT_EMSCRIPTEN_ASYNCIFY=1)
qt_schluessel() {
    { echo "$QTVERSION"; printf '%s\n' "${QT_OPTIONS[@]}"; echo jpeg-2.1.5; } |
        sha256sum | cut -c1-12
}
QTROOT=$CACHE/qt-$QTVERSION-$(qt_schluessel)
QTPREFIX=$QTROOT/qt
DEPS=$QTROOT/deps
export EMSDK=$QTROOT/emsdk

# Qt's configure insists on an emsdk layout: $EMSDK/.emscripten naming EMSCRIPTEN_ROOT, and
# $EMSDK/upstream/emscripten/emcc beside cmake/Modules/Platform/Emscripten.cmake. Links into
# /usr/share/emscripten give it that.
emsdk_anlegen() {
    [ -f "$EMSDK/.emscripten" ] && return 0
    mkdir -p "$EMSDK/upstream/emscripten"
    local f
    for f in /usr/share/emscripten/* /usr/share/emscripten/.emscripten; do
        [ -e "$f" ] && ln -sfn "$f" "$EMSDK/upstream/emscripten/$(basename "$f")"
    done
    for f in emcc em++ emar emranlib em-config emcmake emconfigure emmake emnm emsize emstrip emrun; do
        [ -e "$EMSDK/upstream/emscripten/$f" ] || ln -s "/usr/bin/$f" "$EMSDK/upstream/emscripten/$f" 2>/dev/null || true
    done
    printf "EMSCRIPTEN_ROOT = '/upstream/emscripten'\nLLVM_ROOT = '/usr/bin'\nBINARYEN_ROOT = '/usr'\nNODE_JS = '/usr/bin/node'\n" >"$EMSDK/.emscripten"
}

qt_bauen() {
    if [ -f "$QTROOT/fertig" ]; then log "Qt for the browser from the cache: $QTROOT"; return 0; fi
    cache_sperren "$CACHE/.lock"
    if [ -f "$QTROOT/fertig" ]; then log "Qt for the browser from the cache: $QTROOT"; cache_entsperren; return 0; fi
    log "building Qt $QTVERSION for the browser into $QTROOT (first run only)"
    local t0=$SECONDS
    rm -rf "$QTROOT"
    mkdir -p "$QTROOT/logs" "$CACHE/work"
    local L=$QTROOT/logs
    apt_quelle qt6-base "$QTVERSION+dfsg-10"
    apt_quelle libjpeg-turbo 1:2.1.5-2
    local qtsrc=$CACHE/src/qt6-base-$QTVERSION+dfsg jpegsrc=$CACHE/src/libjpeg-turbo-2.1.5
    emsdk_anlegen
    log "libjpeg-turbo"
    # CMake's check_type_size() finds a size_t of 9 bytes under this emscripten: wasm32's sizes by hand.
    local b=$CACHE/work/jpeg
    rm -rf "$b"
    emcmake cmake -S "$jpegsrc" -B "$b" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$DEPS" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF \
        -DWITH_TURBOJPEG=OFF -DWITH_JAVA=OFF \
        -DHAVE_SIZE_T=TRUE -DSIZE_T=4 -DHAVE_UNSIGNED_LONG=TRUE -DUNSIGNED_LONG=4 >"$L/jpeg.log" 2>&1
    cmake --build "$b" -j"$JOBS" >>"$L/jpeg.log" 2>&1
    cmake --install "$b" >>"$L/jpeg.log" 2>&1
    rm -rf "$b"
    log "Qt configure"
    b=$CACHE/work/qt
    rm -rf "$b" && mkdir -p "$b"
    local conf=("$qtsrc/configure" -prefix "$QTPREFIX" "${QT_OPTIONS[@]}"
                -- -G Ninja -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
                -DCMAKE_PREFIX_PATH="$DEPS" -DJPEG_INCLUDE_DIR="$DEPS/include" -DJPEG_LIBRARY="$DEPS/lib/libjpeg.a")
    printf '%q ' "${conf[@]}" >"$L/configure-line.txt"
    (cd "$b" && "${conf[@]}" >"$L/configure.log" 2>&1) || { tail -30 "$L/configure.log"; return 1; }
    log "Qt build -j$JOBS (log: $L/build.log)"
    (cd "$b" && /usr/bin/time -v -o "$L/build-time.txt" cmake --build . --parallel "$JOBS" >"$L/build.log" 2>&1) ||
        { grep -m20 -B2 -A10 'error:' "$L/build.log" || tail -30 "$L/build.log"; return 1; }
    cmake --install "$b" >"$L/install.log" 2>&1
    # Qt's JPEG plugin names WrapJpeg::WrapJpeg, which the program's find_package(Qt6Gui) must find again,
    # and emscripten's toolchain searches only its sysroot and the Qt prefix.
    cp -a "$DEPS"/include/j*.h "$QTPREFIX/include/"
    cp -a "$DEPS"/lib/libjpeg.a "$QTPREFIX/lib/"
    rm -rf "$b"
    echo "built in $((SECONDS - t0)) s on $(date -u +%F)" >"$QTROOT/fertig"
    cache_entsperren
    log "Qt for the browser ready after $((SECONDS - t0)) s"
}

# ---------------------------------------------------------------- the program and dist/
bauen() {
    log "build into $BUILD"
    mkdir -p "$BUILD"
    # the host's rcc compresses with zstd, this Qt reads none
    "$QTPREFIX/bin/qt-cmake" -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DVARNOPEL_TESTS=OFF \
        -DCMAKE_AUTORCC_OPTIONS=--no-zstd -DVARNOPEL_WERROR="${VARNOPEL_WERROR:-OFF}" >"$BUILD/konfiguration.log" 2>&1 || { tail -30 "$BUILD/konfiguration.log"; return 1; }
    cmake --build "$BUILD" -j"$JOBS" --target varnopel
}

packen() {
    local version d=$SRC/dist/web f
    version=$(sed -n 's/^project(Varnopel VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
    rm -rf "$d" && mkdir -p "$d"
    cp "$BUILD/app/varnopel.js" "$BUILD/app/varnopel.wasm" "$d/"
    sed "s/@WASM_BYTES@/$(stat -c %s "$d/varnopel.wasm")/" tools/web/index.html >"$d/index.html"
    cp app/resources/icons/varnopel.svg app/resources/icons/varnopel-64.png app/resources/icons/varnopel-256.png "$d/"
    cp LICENSE "$d/LICENSE.txt"  # named in "Über Varnopel"
    # Served as they are, or already compressed to a browser that takes brotli or gzip.
    for f in "$d"/*.html "$d"/*.js "$d"/*.wasm "$d"/*.svg; do
        brotli -q 11 -f -k "$f"
        gzip -9 -n -f -k "$f"
    done
    local zip=$SRC/dist/varnopel-$version-web.zip
    rm -f "$zip"
    (cd "$SRC/dist" && zip -q -9 -r -X "$zip" web)
    log "dist/web: $(du -sk "$d" | cut -f1) KiB; varnopel.wasm $(du -k "$d/varnopel.wasm" | cut -f1) KiB, brotli $(du -k "$d/varnopel.wasm.br" | cut -f1) KiB; $(du -k "$zip" | cut -f1) KiB zip"
}

# ---------------------------------------------------------------- the test in Chromium and the measurements
# playwright-core from tools/web/package-lock.json, into the cache (it downloads no browser; the test
# drives Debian's chromium).
npm_bereit() {
    local d
    d=$CACHE/npm-$(cat tools/web/package.json tools/web/package-lock.json | sha256sum | cut -c1-12)
    if [ ! -f "$d/fertig" ]; then
        mkdir -p "$CACHE"
        (flock 8
         if [ ! -f "$d/fertig" ]; then
             rm -rf "$d" && mkdir -p "$d"
             cp tools/web/package.json tools/web/package-lock.json "$d/"
             (cd "$d" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
             touch "$d/fertig"
         fi) 8>"$CACHE/.npm-lock"
    fi
    export NODE_PATH=$d/node_modules
}

linux_treiber() {  # the Linux build's scenario driver, which draws the pictures the browser's are compared with
    if [ ! -x build-test/tests/driver/varnopel-drive ]; then
        cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARNOPEL_TESTS=ON >/dev/null
        cmake --build build-test -j"$JOBS" --target varnopel-drive
    fi
}

testen() {
    [ -f dist/web/varnopel.wasm ] || { bauen; packen; }
    linux_treiber
    npm_bereit
    log "the walk in headless Chromium (pictures and differences in $BUILD/test)"
    local t0=$SECONDS
    node tools/web/test.cjs dist/web build-test/tests/driver/varnopel-drive "$BUILD/test"
    log "browser test took $((SECONDS - t0)) s"
}

messen() {
    [ -f dist/web/varnopel.wasm ] || { bauen; packen; }
    npm_bereit
    node tools/web/messen.cjs dist/web "${VARNOPEL_WEB_LAEUFE:-5}" "${VARNOPEL_WEB_AKTIONEN:-10000}"
}

if [ "$STAGE" = vorhanden ]; then
    [ -f "$QTROOT/fertig" ] && exit 0
    echo "Qt for the browser is not in $QTROOT"
    exit 1
fi
pakete_installieren
qt_bauen
case $STAGE in
    qt) ;;
    build) bauen; packen ;;
    test) testen ;;
    messen) messen ;;
    all) bauen; packen; testen ;;
    *) echo "web.sh: unknown stage $STAGE (qt, build, test, messen, all or vorhanden)" >&2; exit 2 ;;
esac

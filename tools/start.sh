#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

# Root in a desktop's terminal (su, sudo) is often not let onto the desktop's X display: it lacks the
# key of the session, which the desktop gave only to the user logged in there. That user's key is
# taken then, where it lets root in; without one the program says what is wrong and how to mend it.
schluessel_der_sitzung() {
    if [ "$(id -u)" != 0 ] || [ -z "${DISPLAY:-}" ] || ! command -v xdpyinfo >/dev/null; then return 0; fi
    if xdpyinfo >/dev/null 2>&1; then return 0; fi
    local nummer=${DISPLAY#*:} nutzer uid heim datei
    nummer=${nummer%%.*}
    for nutzer in "${SUDO_USER:-}" "$(logname 2>/dev/null || true)" \
                  "$(stat -c %U "/tmp/.X11-unix/X$nummer" 2>/dev/null || true)"; do
        if [ -z "$nutzer" ] || [ "$nutzer" = root ]; then continue; fi
        uid=$(id -u "$nutzer" 2>/dev/null) || continue
        heim=$(getent passwd "$nutzer" | cut -d: -f6)
        for datei in "/run/user/$uid/gdm/Xauthority" "$heim/.Xauthority" /run/user/"$uid"/.mutter-Xwaylandauth.* \
                     /run/user/"$uid"/xauth_* /tmp/xauth_*; do
            if [ -f "$datei" ] && XAUTHORITY=$datei xdpyinfo >/dev/null 2>&1; then
                export XAUTHORITY=$datei
                echo "Varnopel zeigt sich mit der Berechtigung von $nutzer ($datei) auf DISPLAY=$DISPLAY."
                return 0
            fi
        done
    done
}

bash tools/pakete.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARNOPEL_TESTS=OFF >/dev/null
cmake --build build --target varnopel
schluessel_der_sitzung
exec ./build/app/varnopel

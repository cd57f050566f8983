#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian source and binary packages the way Debian does (Debian 12, as root) and checks both
# with lintian: installs dpkg-dev, the build dependencies of debian/control and lintian, makes the
# source package from the committed tree (git archive, so no build folder gets in), builds it with
# dpkg-buildpackage (the program's tests run in dh_auto_test) and runs lintian on the .dsc and the .deb.
# Everything lands in build-debian/. JOBS (default: every core) sets the parallel jobs.
#   bash tools/debian.sh
set -euo pipefail
cd "$(dirname "$0")/.."
export DEBIAN_FRONTEND=noninteractive
export DEB_BUILD_OPTIONS="parallel=${JOBS:-$(nproc)} ${DEB_BUILD_OPTIONS:-}"
fehlt=()
for p in dpkg-dev lintian git; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || fehlt+=("$p")
done
if ((${#fehlt[@]})); then
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${fehlt[@]}"
fi
apt-get build-dep -y -qq --no-install-recommends ./ >/dev/null
version=$(dpkg-parsechangelog -S Version)
aus=$PWD/build-debian
rm -rf "$aus" && mkdir -p "$aus"
git archive --prefix="varnopel-$version/" HEAD | tar -x -C "$aus"
(cd "$aus/varnopel-$version" && dpkg-source -b . >/dev/null && dpkg-buildpackage -us -uc -b -J"${JOBS:-$(nproc)}" >"$aus/bau.log" 2>&1) ||
    { tail -40 "$aus/bau.log"; exit 1; }
grep -E 'tests passed|tests failed' "$aus/bau.log" || true
ls -l "$aus"/*.deb "$aus"/*.dsc
# Lintian does not want to run as root; the files are read by nobody.
chmod -R a+rX "$aus"
lintian=(lintian --pedantic --display-info --fail-on error,warning "$aus/varnopel_${version}_amd64.deb" "$aus/varnopel_$version.dsc")
if [ "$(id -u)" = 0 ] && id nobody >/dev/null 2>&1; then
    su nobody -s /bin/bash -c "$(printf '%q ' "${lintian[@]}")"
else
    "${lintian[@]}"
fi
echo "debian: lintian without errors and warnings"

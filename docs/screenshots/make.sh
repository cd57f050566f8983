#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws the pictures of docs/screenshots again from the scenario files beside this script and takes
# every picture whose pixels changed as the new reference: bash docs/screenshots/make.sh [BUILDDIR]
# (default build-test, as tools/test.sh builds it). The test `screenshots` draws them in the same way
# and fails on any pixel that differs from the committed picture.
#
# Each NAME.scn runs through the scenario driver offscreen; `png FILE window` takes the whole window
# with its menu bar (the start window and the scale pictures), and a line "#scale F" runs the scenario
# at display scale F (QT_SCALE_FACTOR), as on a projector. A real window on an X display gives the same
# pixels.
set -euo pipefail
hier=$(cd "$(dirname "$0")" && pwd)
bau=$(cd "${1:-$hier/../../build-test}" && pwd)
treiber=$bau/tests/driver/varnopel-drive
vergleich=$bau/tests/screenshots/varnopel-screenshots
for p in "$treiber" "$vergleich"; do
    [[ -x $p ]] || { echo "make.sh: $p fehlt (cmake --build $bau)" >&2; exit 1; }
done
exec "$vergleich" --annehmen "$treiber" "$hier" "$bau/tests/screenshots"

# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the checking scripts here: a temporary folder $tmp, removed when the script ends, and
# falsch, which names a fault and marks the run failed (fehler=1; the script exits with $fehler).
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fehler=0
falsch() {
    echo "FEHLER: $*"
    fehler=1
}

# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced, not run: what the two builds against a Qt of their own (tools/windows.sh, tools/web.sh) share.
# The caller sets CACHE (the cache folder), the array `pakete` and a function `log` first.

# Installs what of `pakete` is missing.
pakete_installieren() {
    local fehlt=() p
    for p in "${pakete[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || fehlt+=("$p")
    done
    ((${#fehlt[@]})) || return 0
    log "apt-get install ${fehlt[*]}"
    export DEBIAN_FRONTEND=noninteractive
    local i
    for i in 1 2 3 4 5 6 7 8 9 10; do   # the apt lock may be held by someone else for a while
        if apt-get update -qq && apt-get install -y -qq --no-install-recommends "${fehlt[@]}"; then return 0; fi
        sleep 30
    done
    return 1
}

apt_quelle() {  # name version: unpacks Debian's source package into $CACHE/src
    local name=$1 version=$2
    mkdir -p "$CACHE/src" "$CACHE/apt-src/lists/partial"
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources >"$CACHE/apt-src/debian-src.sources"
    local o=(-o Dir::Etc::sourcelist="$CACHE/apt-src/debian-src.sources" -o Dir::Etc::sourceparts=-
             -o Dir::State::Lists="$CACHE/apt-src/lists" -o APT::Get::List-Cleanup=0)
    (cd "$CACHE/src"
     if ! ls "${name}_${version#*:}.dsc" >/dev/null 2>&1; then
         apt-get "${o[@]}" update -qq
         apt-get "${o[@]}" source --download-only "$name=$version" >/dev/null 2>&1
     fi
     ls -d "$name"-*/ >/dev/null 2>&1 || dpkg-source -x "${name}_${version#*:}.dsc" >/dev/null)
}

# cache_sperren LOCKFILE: takes the lock of what is built into the cache; a second run waits here until
# the first lets go, and then finds the cache complete. Taken once: a nested call while it is held
# returns at once.
cache_sperren() {
    [ -n "${CACHE_GESPERRT:-}" ] && return 0
    mkdir -p "$(dirname "$1")"
    exec {CACHE_SPERRE}>"$1"
    if ! flock -n "$CACHE_SPERRE"; then
        log "waiting for another run that holds $1"
        flock "$CACHE_SPERRE"
    fi
    CACHE_GESPERRT=1
}
# Lets go of it once the cache is complete, so that no program started later (a Wine server stays a
# while) holds it on.
cache_entsperren() {
    [ -n "${CACHE_GESPERRT:-}" ] || return 0
    exec {CACHE_SPERRE}>&-
    CACHE_GESPERRT=
}

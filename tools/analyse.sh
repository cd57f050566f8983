#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks every C++ file of the tree: clang-format (.clang-format) over all of them, clang-tidy (checks in
# .clang-tidy) over the program's sources, the tests, the scenario driver, the monkey, the benchmarks and
# the tools, and cppcheck over the program's sources, from the compilation database of build/
# (configured here if missing). Exits non-zero on any finding.
#   tools/analyse.sh                      every folder
#   tools/analyse.sh angles tests/angles  only these folders (or files): the three checks over them, and
#                                         of clang-tidy's findings (headers too) those inside them
# The folders in OFFEN have readability- and modernize- findings still open: the run lists them and
# counts them per folder and check, but fails on them only with TIDY_STRENG=1. A folder leaves the list
# once `TIDY_STRENG=1 tools/analyse.sh FOLDER` is clean; every other check fails in every folder.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD="${BUILD:-build}"
OFFEN="${TIDY_OFFEN-angles symmetry triangles frame kit bench/Themen.cpp bench/Themen.h tests/angles tests/symmetry
  tests/triangles tests/frame tests/driver tests/monkey tests/support tests/architektur tests/screenshots
  tests/testmain}"
ORDNER=("$@")
for o in "${ORDNER[@]}"; do
  [[ -e "$o" ]] || { echo "analyse: no folder or file $o" >&2; exit 2; }
done
if [[ ! -f "$BUILD/compile_commands.json" ]]; then
  cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARNOPEL_TESTS=ON >/dev/null
fi
# The generated moc and resource sources must exist for the database's commands.
cmake --build "$BUILD" >/dev/null
# The regular expression of the given folders (or of all of ours), for the paths below the tree.
if ((${#ORDNER[@]})); then
  AUSWAHL="($(printf '%s\n' "${ORDNER[@]%/}" | sed 's/[.]/\\./g' | paste -sd'|'))(/|\$)"
else
  AUSWAHL="(platform|kit|frame|app|angles|symmetry|triangles|tests|bench|tools)/"
fi

fehler=0
echo "clang-format ..."
# Every C++ file we keep, generated ones aside (they live in the build folders).
if ! find "${ORDNER[@]:-.}" -path './build*' -prune -o -path './.git' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 -r clang-format --dry-run --Werror; then
  echo "clang-format found the above; clang-format -i FILE fixes it" >&2
  fehler=1
fi

# The architecture test's probe that must not compile (a widget include built as kit) is left out; the
# database holds only sources.
QUELLEN="^$PWD/(?!tests/architektur/KitOhneWidgets\\.cpp\$)$AUSWAHL"
echo "clang-tidy ..."
run-clang-tidy-14 -quiet -p "$BUILD" -j "${JOBS:-$(nproc)}" "$QUELLEN" >"$BUILD/clang-tidy.log" 2>&1 || true
# Each finding once (a header's comes from every file that includes it), by its path in the tree (a
# header may be named through build/folders/); findings inside Qt's headers are Qt's, not ours.
if ! python3 - "$BUILD/clang-tidy.log" "$PWD" "$AUSWAHL" "$OFFEN" "${TIDY_STRENG:-0}" <<'PY'
import collections, re, sys
log, wurzel, auswahl, offen, streng = sys.argv[1], sys.argv[2] + "/", re.compile(sys.argv[3]), sys.argv[4].split(), sys.argv[5] == "1"
farbe = re.compile(r"\x1b\[[0-9;]*m")
befund = re.compile(r"^(/\S+?):(\d+):(\d+): (warning|error): (.*?)(?: \[([\w.,-]+)\])?$")
gesehen, fehler, offene = set(), [], collections.Counter()
for zeile in open(log, errors="replace"):
    m = befund.match(farbe.sub("", zeile.rstrip("\n")))
    if not m or not m.group(1).startswith(wurzel):
        continue
    pfad = re.sub(r"^build[^/]*/folders/([^/]+)/\1/", r"\1/", m.group(1)[len(wurzel):])
    if not auswahl.match(pfad) or (pfad, m.group(2), m.group(3), m.group(6)) in gesehen:
        continue
    gesehen.add((pfad, m.group(2), m.group(3), m.group(6)))
    pruefung = m.group(6) or m.group(4)
    text = f"{pfad}:{m.group(2)}:{m.group(3)}: {m.group(5)} [{pruefung}]"
    teile = pfad.split("/")
    ordner = "/".join(teile[:2]) if teile[0] in ("tests", "tools") and len(teile) > 2 else teile[0]
    lose = pruefung.startswith(("readability-", "modernize-"))
    if lose and not streng and any(pfad == o or pfad.startswith(o.rstrip("/") + "/") for o in offen):
        offene[(ordner, pruefung)] += 1
        print("open: " + text)
    else:
        fehler.append(text)
for text in fehler:
    print(text)
if offene:
    print(f"open readability- and modernize- findings, per folder and check ({sum(offene.values())}):")
    for (ordner, pruefung), n in sorted(offene.items()):
        print(f"  {ordner:20} {pruefung:52} {n}")
sys.exit(1 if fehler else 0)
PY
then
  echo "clang-tidy found the above" >&2
  fehler=1
fi

echo "cppcheck ..."
# Only our own sources: a compilation database without the generated, test and benchmark files.
python3 - "$BUILD" "$PWD" "$AUSWAHL" <<'PY'
import json, re, sys
build, wurzel, auswahl = sys.argv[1], sys.argv[2], re.compile(sys.argv[3])
muster = re.compile("^" + re.escape(wurzel) + r"/(platform|kit|frame|app|angles|symmetry|triangles)/[^/]*\.cpp$")
eintraege = [e for e in json.load(open(build + "/compile_commands.json"))
             if muster.match(e["file"]) and auswahl.match(e["file"][len(wurzel) + 1:])]
json.dump(eintraege, open(build + "/eigene_quellen.json", "w"))
PY
cppcheck --project="$BUILD/eigene_quellen.json" --enable=warning,performance,portability \
  --inline-suppr --suppressions-list=tools/cppcheck.supp --error-exitcode=1 --quiet -j "$(nproc)" \
  2>&1 | tee "$BUILD/cppcheck.log" || fehler=1
if [[ $fehler == 0 ]]; then echo "analysis clean"; fi
exit $fehler

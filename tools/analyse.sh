#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks every C++ file of the tree: clang-format (.clang-format) over all of them, clang-tidy (checks in
# .clang-tidy) over the program's sources, the tests, the scenario driver, the monkey, the benchmarks and
# the tools, and cppcheck over the program's sources, from the compilation database of build/
# (configured here if missing). Exits non-zero on any finding.
#   tools/analyse.sh
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD="${BUILD:-build}"
if [[ ! -f "$BUILD/compile_commands.json" ]]; then
  cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARNOPEL_TESTS=ON >/dev/null
fi
# The generated moc and resource sources must exist for the database's commands.
cmake --build "$BUILD" >/dev/null

fehler=0
echo "clang-format ..."
# Every C++ file we keep, generated ones aside (they live in the build folders).
if ! find . -path './build*' -prune -o -path './.git' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 clang-format --dry-run --Werror; then
  echo "clang-format found the above; clang-format -i FILE fixes it" >&2
  fehler=1
fi

# The architecture test's probe that must not compile (a widget include built as kit) is left out.
QUELLEN="^$PWD/(?!tests/architektur/KitOhneWidgets\\.cpp\$)(platform|kit|frame|app|angles|symmetry|triangles|tests|bench|tools)/.*\\.cpp\$"
echo "clang-tidy ..."
run-clang-tidy-14 -quiet -p "$BUILD" -j "$(nproc)" "$QUELLEN" >"$BUILD/clang-tidy.log" 2>&1 || true
# Findings inside Qt's headers are Qt's, not ours.
if sed 's/\x1b\[[0-9;]*m//g' "$BUILD/clang-tidy.log" | grep -E '(warning|error): ' | grep -v '^/usr/'; then
  echo "clang-tidy found the above" >&2
  fehler=1
fi

echo "cppcheck ..."
# Only our own sources: a compilation database without the generated, test and benchmark files.
python3 - "$BUILD" "$PWD" <<'PY'
import json, re, sys
build, wurzel = sys.argv[1], sys.argv[2]
muster = re.compile("^" + re.escape(wurzel) + r"/(platform|kit|frame|app|angles|symmetry|triangles)/[^/]*\.cpp$")
eintraege = [e for e in json.load(open(build + "/compile_commands.json")) if muster.match(e["file"])]
json.dump(eintraege, open(build + "/eigene_quellen.json", "w"))
PY
cppcheck --project="$BUILD/eigene_quellen.json" --enable=warning,performance,portability \
  --inline-suppr --suppressions-list=tools/cppcheck.supp --error-exitcode=1 --quiet -j "$(nproc)" \
  2>&1 | tee "$BUILD/cppcheck.log" || fehler=1
if [[ $fehler == 0 ]]; then echo "analysis clean"; fi
exit $fehler

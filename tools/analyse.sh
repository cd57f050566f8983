#!/usr/bin/env bash
# Static analysis of our own sources with clang-tidy (checks in .clang-tidy) and cppcheck, from the
# compilation database of build/ (configured here if missing). Exits non-zero on any finding.
#   tools/analyse.sh
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD="${BUILD:-build}"
if [[ ! -f "$BUILD/compile_commands.json" ]]; then
  cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARNOPEL_TESTS=ON >/dev/null
fi
# The generated moc and resource sources must exist for the database's commands.
cmake --build "$BUILD" >/dev/null

QUELLEN="^$PWD/(platform|kit|frame|app|angles|symmetry|triangles)/[^/]*\\.cpp\$"
echo "clang-tidy ..."
run-clang-tidy-14 -quiet -p "$BUILD" -j "$(nproc)" "$QUELLEN" >"$BUILD/clang-tidy.log" 2>&1 || true
fehler=0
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

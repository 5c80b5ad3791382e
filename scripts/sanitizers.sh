#!/usr/bin/env bash
# What CI runs after the README's tests: the core and companion tests in an
# address and undefined-behaviour sanitizer build made by Clang (build-clang/),
# then each fuzz target for FUZZ_SECONDS seconds (30 by default) from its
# corpus in tests/fuzz/corpus/. A longer local run: FUZZ_SECONDS=600.
# What the fuzzers find stays in build-clang/tests/fuzz/; a crash stops CI.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
if ! command -v clang++ >/dev/null; then
  echo "clang++ est absent : ni build avec sanitizers ni fuzzing (scripts/setup.sh l'installe)." >&2
  exit 1
fi
CXX=clang++ cmake -S . -B build-clang -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DAMAROVELIS_SANITIZE=ON -DAMAROVELIS_WERROR=ON >/dev/null
cmake --build build-clang -j"$(nproc)" --target core_tests solveur_tests generateur_tests outil_tests amarovelis-grd \
  fuzz_grille fuzz_json fuzz_script fuzz_carnet fuzz_indices fuzz_grillejson
(cd build-clang && ctest --output-on-failure --timeout 300 -j"$(nproc)" -L 'core|outil')

# The grid target needs room for commands after the 6243-byte record.
declare -A longueur=([grille]=6500 [json]=16384 [script]=4096 [carnet]=8192 [indices]=256
  [grillejson]=16384)
dossier=build-clang/tests/fuzz
for cible in grille json script carnet indices grillejson; do
  mkdir -p "$dossier/trouvailles/$cible"
  echo "fuzz_$cible : ${FUZZ_SECONDS:-30} s"
  dictionnaire=()
  if [ -f "tests/fuzz/$cible.dict" ]; then
    dictionnaire=(-dict="tests/fuzz/$cible.dict")
  fi
  "$dossier/fuzz_$cible" -max_total_time="${FUZZ_SECONDS:-30}" -timeout=10 \
    -max_len="${longueur[$cible]}" "${dictionnaire[@]}" -print_final_stats=1 \
    -artifact_prefix="$dossier/" "$dossier/trouvailles/$cible" "tests/fuzz/corpus/$cible"
done

#!/usr/bin/env bash
# Configures and builds everything in build/ (after installing what is missing).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DAMAROVELIS_WERROR=ON >/dev/null
cmake --build build -j"$(nproc)"

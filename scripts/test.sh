#!/usr/bin/env bash
# Sets up, builds and runs every test: core, windows (offscreen), companion
# tool and the end-to-end test of the real program under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
cd build
ctest --output-on-failure --timeout 300 -j"$(nproc)"

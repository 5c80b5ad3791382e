#!/usr/bin/env bash
# Sets up, builds and starts Amarovelis.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Pas d'écran graphique : Amarovelis démarre sur un écran virtuel Xvfb (1280x1024)."
  exec xvfb-run -a -s "-screen 0 1280x1024x24" ./build/src/app/amarovelis
fi
exec ./build/src/app/amarovelis

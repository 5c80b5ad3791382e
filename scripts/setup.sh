#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing use:
# this list is the one place that names them. Does nothing when they are all
# present.
set -euo pipefail

packages=(
  # Compiling the program and the companion tool
  build-essential cmake qt6-base-dev qt6-svg-dev libgl-dev
  # The ".grille" files' JSON, read and written in the core
  nlohmann-json3-dev
  # At run time: the dialogs' French buttons and the board's serif face
  qt6-translations-l10n fonts-liberation
  # chmcmd, which compiles the help file; the desktop files: icons drawn from
  # their SVG, the MIME database and the launcher check
  fp-utils librsvg2-bin shared-mime-info desktop-file-utils
  # Tests and benchmarks; the start-up harness watches the X server itself
  googletest libgtest-dev libgmock-dev libbenchmark-dev pkg-config libxcb1-dev
  # The end-to-end test: a virtual screen, clicks and screenshots
  xvfb xauth xdotool imagemagick
  # The board read through the AT-SPI bus, as a screen reader reads it
  dbus at-spi2-core
  # The printed PDF checked as text and as pixels
  poppler-utils
  # The Debian package: its dependencies (dpkg-shlibdeps), its check, and the
  # software-centre entry's check
  dpkg-dev fakeroot lintian appstream
  # Formatting, and the Clang build of the sanitizer suite and the fuzzers
  clang-format clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installation des paquets : ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"

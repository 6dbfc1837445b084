#!/usr/bin/env bash
# The one list of system packages the project needs. Safe to run twice.
set -euo pipefail

PACKAGES=(
  build-essential clang cmake ninja-build ccache pkg-config git lld
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libqt6sql6-psql
  qt6-serialport-dev qt6-pdf-dev libqt6svg6 qt6-translations-l10n
  libgl1-mesa-dev
  libsodium-dev libxlsxwriter-dev libzip-dev libicu-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev libsqlite3-dev
  postgresql postgresql-contrib
  fonts-noto-core fonts-farsiweb fontconfig
  xvfb xauth openbox libxcb1-dev
  qpdf poppler-utils
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all packages present"
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"

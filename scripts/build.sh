#!/usr/bin/env bash
# Configures and builds everything into build/ (Ninja, ccache).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build}"
# ccache's settings for this tree go with each compile (CMakeLists.txt);
# here only the cache's size.
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-10G}"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "$@" >/dev/null
cmake --build "$BUILD_DIR" -j "$(nproc)"

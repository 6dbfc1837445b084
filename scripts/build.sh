#!/usr/bin/env bash
# Configures and builds into build/ (Ninja, ccache): everything, or only the
# targets TARVELO_TARGETS names (space-separated); JOBS compilers at once
# (every core by default).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build}"
# ccache's settings for this tree go with each compile (CMakeLists.txt);
# here only the cache's size.
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-10G}"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "$@" >/dev/null
TARGETS=()
for t in ${TARVELO_TARGETS:-}; do TARGETS+=(--target "$t"); done
cmake --build "$BUILD_DIR" -j "${JOBS:-$(nproc)}" "${TARGETS[@]}"

#!/usr/bin/env bash
# Sets up, builds and runs every test: first on SQLite, then again on a
# PostgreSQL server of its own (temporary cluster on loopback, stopped at the end).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# Tests need neither optimisation nor debug information: an unoptimised build
# without it compiles in about half the time and a fraction of the disk.
BUILD_TYPE=Debug bash scripts/build.sh -DCMAKE_CXX_FLAGS_DEBUG=-O0 -DCMAKE_C_FLAGS_DEBUG=-O0
JOBS="$(nproc)"

echo "== tests on SQLite"
(cd build && QT_QPA_PLATFORM=offscreen ctest -j "$JOBS" --output-on-failure --timeout 600)

PGDIR="$(mktemp -d /tmp/tarvelo-pg.XXXXXX)"
PORT="${TARVELO_PG_PORT:-55432}"
trap 'bash scripts/pg-test-server.sh stop "$PGDIR"' EXIT
URL="$(bash scripts/pg-test-server.sh start "$PGDIR" "$PORT")"
echo "== tests on PostgreSQL ($URL)"
(cd build && TARVELO_TEST_PG="$URL" QT_QPA_PLATFORM=offscreen ctest -j "$JOBS" --output-on-failure --timeout 600)

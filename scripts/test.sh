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
# A test on the server spends much of its time waiting for it (cloning and
# dropping its database, round trips), so that pass runs up to eight more
# tests at once than there are cores: on two cores, four at once took a
# quarter less time than two. The cap keeps many cores within the server's
# 300 connections (a test may open several). The SQLite pass keeps the cores
# busy as it is.
PG_JOBS="$((JOBS + (JOBS < 8 ? JOBS : 8)))"
# The tests' data folders go to memory where there is some: a test checks what
# a commit wrote, not that it survives a power cut, and a disk sync per commit
# is most of an SQLite test's time.
PGDIR=""
cleanup() {
  [ -z "$PGDIR" ] || bash scripts/pg-test-server.sh stop "$PGDIR"
  [ -z "${TESTTMP:-}" ] || rm -rf "$TESTTMP"
}
trap cleanup EXIT
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  TESTTMP="$(mktemp -d /dev/shm/tarvelo-tests.XXXXXX)"
  export TMPDIR="$TESTTMP"
fi

echo "== tests on SQLite"
(cd build && QT_QPA_PLATFORM=offscreen ctest -j "$JOBS" --output-on-failure --timeout 600)

PGDIR="$(mktemp -d /tmp/tarvelo-pg.XXXXXX)"
PORT="${TARVELO_PG_PORT:-55432}"
URL="$(bash scripts/pg-test-server.sh start "$PGDIR" "$PORT")"
echo "== tests on PostgreSQL ($URL)"
(cd build && TARVELO_TEST_PG="$URL" QT_QPA_PLATFORM=offscreen ctest -j "$PG_JOBS" --output-on-failure --timeout 600)

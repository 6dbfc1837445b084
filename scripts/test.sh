#!/usr/bin/env bash
# Sets up, builds and runs every test: first on SQLite, then again on a
# PostgreSQL server of its own (temporary cluster on loopback, stopped at the end).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# Tests need neither optimisation nor debug information: an unoptimised build
# without it compiles in about half the time and a fraction of the disk.
# A warning fails the build here: a fresh build prints none, so a new one is
# a fault of the change that brought it.
# A build folder made here is made with clang: it compiles the tree in about
# two thirds of the time gcc takes (the program is still built and
# shipped with the system's compiler, scripts/build.sh), and the tree builds
# without a warning on both. A folder made before keeps its compiler, and
# TARVELO_TEST_CC=default makes a new one with the system's.
compiler=()
if [ ! -f build/CMakeCache.txt ] && [ "${TARVELO_TEST_CC:-clang}" = clang ] && command -v clang++ >/dev/null; then
  compiler=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++)
fi
BUILD_TYPE=Debug bash scripts/build.sh "${compiler[@]}" -DCMAKE_CXX_FLAGS_DEBUG=-O0 -DCMAKE_C_FLAGS_DEBUG=-O0 -DTARVELO_WARNINGS_AS_ERRORS=ON
JOBS="$(nproc)"
# A test on the server spends much of its time waiting for it (cloning and
# dropping its database, round trips), so that pass runs up to eight more
# tests at once than there are cores: on two cores, four at once took a
# quarter less time than two. The cap keeps many cores within the server's
# 300 connections (a test may open several).
PG_JOBS="$((JOBS + (JOBS < 8 ? JOBS : 8)))"
# On SQLite too a good part of the tests' time is waiting (a serial line at
# its speed, a lock held by a second workstation, a timer): twice as many at
# once as there are cores took a fifth off that pass on two cores.
SQLITE_JOBS="$((JOBS * 2))"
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

# ctest starts the tests it knows to be long first, but only from the times of
# an earlier run in the same folder; a fresh one starts from the times kept in
# cmake/test-costs.txt, or the longest tests (half a minute) would start last.
mkdir -p build/Testing/Temporary
[ -s build/Testing/Temporary/CTestCostData.txt ] || cp cmake/test-costs.txt build/Testing/Temporary/CTestCostData.txt
# The throw-away server's files go to memory too: with fsync off it still
# writes every test's database out at the checkpoint its drop asks for.
# Only where memory has room for it: a container's /dev/shm is often 64 MB,
# and the cluster with every test program's template needs far more.
PGBASE=/tmp
if [ -n "${TESTTMP:-}" ] && [ "$(df -Pk /dev/shm | awk 'NR == 2 { print $4 }')" -ge $((2 * 1024 * 1024)) ]; then
  PGBASE=/dev/shm
fi
PGDIR="$(mktemp -d "$PGBASE/tarvelo-pg.XXXXXX")"
PORT="${TARVELO_PG_PORT:-55432}"
URL="$(bash scripts/pg-test-server.sh start "$PGDIR" "$PORT")"

# The two passes differ only in TARVELO_TEST_PG, and run side by side: a test
# on the server spends much of its time waiting for it, which the SQLite
# pass's tests fill (on two cores the two passes one after the other left a
# third of the machine idle). The programs of the common libraries hold no
# database test and stay out of the server's pass; the SQLite pass writes
# down which tests asked for the server (src/common/testing/ServerUse.h), and
# one of those programs that did fails the run, naming it.
PLAIN=(archive calendar core device export print serial text ui)
RECORD="$PWD/build/Testing/server-use.txt"
rm -f "$RECORD"
LOGS="$(mktemp -d)"
echo "== tests on SQLite and on PostgreSQL ($URL), side by side"
(cd build && TARVELO_TEST_RECORD="$RECORD" QT_QPA_PLATFORM=offscreen ctest -j "$SQLITE_JOBS" --output-on-failure --timeout 600 >"$LOGS/sqlite" 2>&1) &
sqlite=$!
(cd build && TARVELO_TEST_PG="$URL" QT_QPA_PLATFORM=offscreen ctest -j "$PG_JOBS" -LE "^tarvelo_($(IFS='|'; echo "${PLAIN[*]}"))_tests\$" --output-on-failure --timeout 600 >"$LOGS/pg" 2>&1) &
pg=$!
status=0
wait "$sqlite" || status=1
echo "== tests on SQLite"
cat "$LOGS/sqlite"
wait "$pg" || status=1
echo "== tests on PostgreSQL"
cat "$LOGS/pg"
rm -rf "$LOGS"
asked="$(for p in "${PLAIN[@]}"; do find build/src -name "tarvelo_${p}_tests.tests.txt" -exec cat {} +; done |
  grep -x -F -f <(awk '$1 == "server" { print $2 }' "$RECORD") || true)"
if [ -n "$asked" ]; then
  echo "These tests ask for the server but their program stays out of its pass: $asked" >&2
  status=1
fi
exit "$status"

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
# The SQLite pass writes down which tests ran and which of them asked for the
# server (src/common/testing/ServerUse.h).
RECORD="$PWD/build/Testing/server-use.txt"
rm -f "$RECORD"
echo "== tests on SQLite"
(cd build && TARVELO_TEST_RECORD="$RECORD" QT_QPA_PLATFORM=offscreen ctest -j "$SQLITE_JOBS" --output-on-failure --timeout 600)

# The two passes differ only in TARVELO_TEST_PG: a test that ran on SQLite and
# never read it does the same again on the server, so the PostgreSQL pass
# leaves it out (the report engine, the caller ID parser and serial reader,
# paper checks, ...). Every other test runs there: each one that asked for the
# server, and any the record does not name as run. Should a source read the
# variable other than through the fixtures, every test runs on the server.
# The tests left out are named in a file that ctest's listing of the tests
# reads (cmake/TestShards.cmake), so the server's shards hold only the others.
SKIP="$PWD/build/Testing/pg-skip.txt"
: > "$SKIP"
readers="$(grep -rl --include='*.cpp' --include='*.h' TARVELO_TEST_PG src | grep -v '^src/common/testing/' || true)"
if [ -n "$readers" ]; then
  echo "(every test runs on PostgreSQL: these read TARVELO_TEST_PG themselves: $readers)"
else
  awk '
    $1 == "ran" { ran[$2] = 1 }
    $1 == "server" { server[$2] = 1 }
    END { for (t in ran) if (!(t in server)) { print t; n++ }
          printf "%d tests never read the server and are left out on it\n", n > "/dev/stderr" }' "$RECORD" > "$SKIP"
fi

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
echo "== tests on PostgreSQL ($URL)"
(cd build && TARVELO_TEST_SKIP="$SKIP" TARVELO_TEST_PG="$URL" QT_QPA_PLATFORM=offscreen ctest -j "$PG_JOBS" --output-on-failure --timeout 600)

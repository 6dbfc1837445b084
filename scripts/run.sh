#!/usr/bin/env bash
# Sets up, builds and starts TarveloRes on its embedded default database in
# ./data (created on first start). Pass --data-dir DIR to use another folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# Only the two programs: the tests and their fixtures are most of the tree
# and nothing a first start needs.
TARVELO_TARGETS="TarveloRes TarveloCallerID" bash scripts/build.sh
DATA="${TARVELO_DATA:-$PWD/data}"
exec ./build/src/main/TarveloRes --data-dir "$DATA" "$@"

#!/usr/bin/env bash
# Measures this tree's benchmarks against another commit's on this machine, in
# one run: both are built the same way (Release, beside each other, sharing the
# compiler cache), then each benchmark program runs old and new at once, each
# on a core of its own, REPEAT times, so that a busy moment of the machine
# slows both alike. Prints every figure of both and the ratio new/old (below 1
# is faster).
#
#   bash bench/compare.sh [COMMIT] [PROGRAM-REGEX] [-- BENCHMARK-ARGS...]
#
# COMMIT defaults to the parent of HEAD (HEAD itself when the tree has changes
# not yet committed). PROGRAM-REGEX picks benchmark programs by name
# (order_save, books, ...). REPEAT (default 2) sets how many times each side
# runs; each figure is the median of its runs. BENCH_BUILD (default
# build-bench) and BENCH_OTHER (default build-bench-other) are the folders;
# JOBS (default: every core) how many compilers each build runs at once.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT="$PWD"

other="${1:-}"
[ "$#" -gt 0 ] && shift
filter="${1:-.}"
[ "$#" -gt 0 ] && [ "$1" != "--" ] && shift
[ "${1:-}" = "--" ] && shift
extra=("$@")
REPEAT="${REPEAT:-2}"
if [ -z "$other" ]; then
  if git diff --quiet HEAD -- . 2>/dev/null; then other="HEAD^"; else other="HEAD"; fi
fi
other_sha="$(git rev-parse --verify "$other^{commit}")"
# A folder named from the root stays where it is named; others are in this tree.
in_tree() { case "$1" in /*) echo "$1" ;; *) echo "$ROOT/$1" ;; esac; }
new_build="$(in_tree "${BENCH_BUILD:-build-bench}")"
other_build="$(in_tree "${BENCH_OTHER:-build-bench-other}")"
other_src="$other_build/src"

bench_names() { # the benchmark programs a tree has
  ls "$1"/bench/*_bench.cpp 2>/dev/null | sed 's#.*/##; s#\.cpp$##' | grep -E -- "$filter" || true
}

build_tree() { # source folder, build folder
  local src="$1" out="$2" targets=()
  for t in $(bench_names "$src"); do targets+=(--target "$t"); done
  [ "${#targets[@]}" -gt 0 ] || { echo "no benchmark program matches '$filter' in $src" >&2; return 1; }
  mkdir -p "$out"
  cmake -S "$src" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVELO_BUILD_BENCH=ON >/dev/null
  cmake --build "$out" -j "${JOBS:-$(nproc)}" "${targets[@]}" >"$out/build.log" 2>&1 || { tail -30 "$out/build.log" >&2; return 1; }
}

echo "== building $(git rev-parse --short "$other_sha") (old) and this tree (new)"
mkdir -p "$other_build"
if [ ! -d "$other_src/.git" ] && [ ! -f "$other_src/.git" ]; then
  rm -rf "$other_src"
  git worktree prune # a folder removed by hand would still hold its name
  git worktree add --detach "$other_src" "$other_sha" >/dev/null
else
  git -C "$other_src" checkout -q --detach "$other_sha"
fi
build_tree "$other_src" "$other_build/out"
build_tree "$ROOT" "$new_build"

# Two cores this shell may run on, of those that serve the fewest device
# interrupts (a core that takes the disk's is slowed by every write of both
# sides), or BENCH_CORES ("4,5"); SIDE_BY_SIDE=0 runs the sides one after
# the other instead.
cores=()
if [ "${SIDE_BY_SIDE:-1}" != 0 ]; then
  if [ -n "${BENCH_CORES:-}" ]; then
    IFS=, read -r -a cores <<<"$BENCH_CORES"
  else
    allowed=()
    IFS=, read -r -a ranges <<<"$(awk '/^Cpus_allowed_list:/ { print $2 }' /proc/self/status)"
    for r in "${ranges[@]}"; do
      if [[ "$r" == *-* ]]; then allowed+=($(seq "${r%-*}" "${r#*-}")); else allowed+=("$r"); fi
    done
    # Each allowed core with the device interrupts it served, fewest first.
    cores=($(for c in "${allowed[@]}"; do
      awk -v c="$c" '$1 ~ /^[0-9]+:$/ { s += $(c + 2) } END { print s + 0, c }' /proc/interrupts 2>/dev/null || echo "0 $c"
    done | sort -n -k1,1 -k2,2nr | head -2 | awk '{ print $2 }'))
  fi
  [ "${#cores[@]}" -ge 2 ] || cores=()
fi
[ "${#cores[@]}" -ge 2 ] && echo "== side by side on cores ${cores[0]} and ${cores[1]}"

results="$(mktemp -d)"
trap 'rm -rf "$results"' EXIT
export QT_QPA_PLATFORM=offscreen
for name in $(bench_names "$ROOT"); do
  new_bin="$(find "$new_build" -name "$name" -type f -perm -u+x | head -1)"
  old_bin="$(find "$other_build/out" -name "$name" -type f -perm -u+x | head -1)"
  [ -n "$new_bin" ] || continue
  echo "== $name"
  for ((i = 1; i <= REPEAT; i++)); do
    pids=()
    for side in old new; do
      bin="$new_bin"; [ "$side" = old ] && bin="$old_bin"
      [ -n "$bin" ] || continue
      # The program's own lines (ratios against raw sqlite3, memory) go to
      # its text output; the figures to the JSON file.
      run=("$bin" --benchmark_out="$results/$name.$side.$i.json" --benchmark_out_format=json "${extra[@]}")
      if [ "${#cores[@]}" -ge 2 ]; then
        # Side by side, each on a core of its own; the cores swap every run
        # so that neither side keeps the faster one.
        [ "$side" = new ] && core="${cores[$((i % 2))]}" || core="${cores[$(((i + 1) % 2))]}"
        taskset -c "$core" "${run[@]}" >"$results/$name.$side.$i.txt" 2>&1 &
        pids+=("$!:$side")
      else
        "${run[@]}" >"$results/$name.$side.$i.txt" 2>&1 || echo "  ($side run $i of $name failed: see below)"
      fi
    done
    for p in "${pids[@]}"; do
      wait "${p%%:*}" || echo "  (${p#*:} run $i of $name failed: see below)"
    done
  done
  # Every figure: name, then the median of the runs of each side.
  for side in old new; do
    cat "$results/$name.$side".*.json 2>/dev/null | awk -v side="$side" '
      /"name":/ { n = $0; sub(/.*"name": "/, "", n); sub(/",?$/, "", n) }
      /"run_type":/ { t = $0; sub(/.*"run_type": "/, "", t); sub(/",?$/, "", t) }
      /"aggregate_name":/ { a = $0; sub(/.*"aggregate_name": "/, "", a); sub(/",?$/, "", a) }
      /"real_time":/ { v = $0; sub(/.*"real_time": /, "", v); sub(/,$/, "", v) }
      /"time_unit":/ {
        u = $0; sub(/.*"time_unit": "/, "", u); sub(/",?$/, "", u)
        # A benchmark run with repetitions stands for them by its median.
        if (t == "iteration") print n "\t" v "\t" u
        else if (a == "median") { sub(/_median$/, "", n); print n "\t" v "\t" u }
        n = ""; t = ""; a = ""
      }' >"$results/$name.$side.tsv"
  done
  awk -F'\t' '
    function median(list,    k, m, x, i, j, tmp) {
      m = split(list, x, " ")
      for (i = 1; i <= m; i++) for (j = i + 1; j <= m; j++) if (x[j] < x[i]) { tmp = x[i]; x[i] = x[j]; x[j] = tmp }
      return m % 2 ? x[(m + 1) / 2] : (x[m / 2] + x[m / 2 + 1]) / 2
    }
    { side = FILENAME ~ /\.old\.tsv$/ ? 1 : 2 }
    { key = $1; unit[key] = $3; if (!(key in seen)) { seen[key] = 1; order[++count] = key }
      vals[side, key] = vals[side, key] " " $2 }
    END {
      printf "  %-58s %14s %14s %7s\n", "benchmark", "old", "new", "new/old"
      for (i = 1; i <= count; i++) {
        k = order[i]
        o = ((1, k) in vals) ? median(vals[1, k]) : ""
        w = ((2, k) in vals) ? median(vals[2, k]) : ""
        r = (o != "" && w != "" && o > 0) ? sprintf("%.2f", w / o) : "-"
        printf "  %-58s %11s %-2s %11s %-2s %7s\n", substr(k, 1, 58), (o == "" ? "-" : sprintf("%.2f", o)), unit[k],
               (w == "" ? "-" : sprintf("%.2f", w)), unit[k], r
      }
    }' "$results/$name.old.tsv" "$results/$name.new.tsv"
  # The programs' own summary lines (a ratio to raw sqlite3, peak memory),
  # each run of each side.
  for side in old new; do
    for f in "$results/$name.$side".*.txt; do
      [ -f "$f" ] || continue
      sed 's/\x1b\[[0-9;]*m//g' "$f" | grep -E "=|MB|FAILED" | grep -vE "^-+$|^Benchmark|^Run on|^Load Average|^\*\*\*|CPU Caches|L[123] " |
        sed "s/^/  $side: /" || true
    done
  done
done

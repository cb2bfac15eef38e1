#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer and the sanitizers under
# build/fuzz and runs each for SECONDS (default 60), at most three at a time.
#   bash scripts/fuzz.sh [SECONDS] [TARGET...]     e.g. bash scripts/fuzz.sh 600 ira_fuzz
# Inputs that found new paths stay in build/fuzz/corpus/; an input that makes
# a target fail is kept in build/fuzz/artifacts/ and its log in build/fuzz/logs/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
. scripts/build-dir.sh

seconds=${1:-60}
shift || true
out=$(build_dir fuzz)
# A failing input's stack is shown with function names and lines.
export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-14/bin/llvm-symbolizer
cmake -S fuzz -B "$out" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
cmake --build "$out"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in fuzz/*_fuzz.cpp; do targets+=("$(basename "$f" .cpp)"); done
fi

rm -rf "$out/seeds"
"$out/fuzz_seeds" "$out/seeds"
mkdir -p "$out/logs"

# The .ira reader decodes its records in 64 KiB chunks: its inputs may be long
# enough to need more than one. A tail-suspension signal needs 72 KiB to reach
# past minute 6, where the analysis from 120 s and the minutes 3-6 end.
max_len_of() {
  case $1 in
    ira_fuzz) echo 196608 ;;
    tail_fuzz) echo 131072 ;;
    *) echo 16384 ;;
  esac
}

run() {
  local target=$1 kind=${1%_fuzz}
  mkdir -p "$out/corpus/$kind" "$out/artifacts/$kind"
  "$out/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=512 \
    -max_len="$(max_len_of "$target")" -print_final_stats=1 -artifact_prefix="$out/artifacts/$kind/" \
    "$out/corpus/$kind" "$out/seeds/$kind" >"$out/logs/$target.log" 2>&1
  echo $? >"$out/logs/$target.status"
}

# Each target is single-threaded; the machine is shared, so three at a time.
jobs_at_once=${MUROVAN_FUZZ_JOBS:-3}
for t in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs_at_once" ]; do wait -n || true; done
  echo "Fuzzing $t for $seconds s"
  rm -f "$out/logs/$t.status"
  run "$t" &
done
wait

passed=0
failed=0
for t in "${targets[@]}"; do
  if [ "$(cat "$out/logs/$t.status" 2>/dev/null)" = 0 ]; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$out/logs/$t.log" | grep -o '[0-9]*$' || echo "?")
    echo "$t: passed, $runs runs"
    passed=$((passed + 1))
  else
    echo "$t: FAILED; see $out/logs/$t.log and $out/artifacts/${t%_fuzz}/"
    grep -E '^(==[0-9]+==ERROR|SUMMARY|Broken promise|.*runtime error)' "$out/logs/$t.log" | head -5 || true
    failed=$((failed + 1))
  fi
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]

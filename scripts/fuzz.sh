#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs all of them at once, each
# for the given number of seconds (default 60), on a scratch copy of its
# committed corpus under ${QX_FUZZ_WORK:-/tmp/qx-fuzz}. A finding is left
# there as crash-*, timeout-* or leak-* and makes the script fail.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
work=${QX_FUZZ_WORK:-/tmp/qx-fuzz}
targets=(puzzle_file puzzle_record printer_definition key_decoder mask_match dos_names web_settings http_request book_csv)

scripts/install-deps.sh
CXX=clang++ cmake -S . -B build-fuzz -DQX_FUZZ=ON -DQX_BENCHMARKS=OFF > /dev/null
cmake --build build-fuzz -j "$(nproc)" --target "${targets[@]/%/_fuzz}"

pids=()
for t in "${targets[@]}"; do
  mkdir -p "$work/$t/corpus" "$work/$t/findings"
  cp -n "fuzz/corpus/$t"/* "$work/$t/corpus/"
  "build-fuzz/fuzz/${t}_fuzz" "$work/$t/corpus" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$work/$t/findings/" > "$work/$t/log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  status=ok
  wait "${pids[$i]}" || { status="FINDING (see $work/$t/log)"; failed=1; }
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$t/log")
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$work/$t/log")
  files=$(find "$work/$t/corpus" -type f | wc -l)
  units=$(sed -n 's/.*DONE .* corp: \([^ ]*\) .*/\1/p' "$work/$t/log")
  printf '%-20s %12s executions %8s exec/s %6s corpus files (%s in use)  %s\n' \
    "$t" "${execs:-?}" "${rate:-?}" "$files" "${units:-?}" "$status"
done
exit $failed

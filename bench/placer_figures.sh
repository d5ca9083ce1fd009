#!/usr/bin/env bash
# The placer's figures as a teacher would judge its puzzles, and its times
# as whole processes: class sets of the ten animals measured by the shared
# quality tool (spread, variety, directions, rude words in the fill), and
# hyperfine over the element names in 29 x 29, a tight list of 150 words in
# 40 x 40, 150 dictionary words and a class set of 100 puzzles of 30 words.
#   bench/placer_figures.sh [build-dir] [shared-dir]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build-rel}" && pwd)
shared=$(cd "${2:-$root/../shared}" && pwd)
qx_grid=$build/qx_grid
quality=$shared/tools/quality.py
data=$shared/data
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

for run in "level 1:--level 1" "level 2:--level 2" "level 3:--level 3" "15 x 15:--size 15x15"; do
  echo "== animals, --count 50 -s 100, ${run%%:*}"
  # shellcheck disable=SC2086
  "$qx_grid" make -w "$data/animals.txt" --count 50 -s 100 ${run#*:} --json set.json -q
  python3 "$quality" set.json --blocklist "$root/src/make/default_avoid/en.txt"
done

grep -E '^[a-z]{4,12}$' /usr/share/dict/words | shuf -n 150 --random-source=<(yes 5) > words150.txt
grep -E '^[a-z]{4,10}$' /usr/share/dict/words | shuf -n 30 --random-source=<(yes 3) > words30.txt
hyperfine -N -w 3 -r 20 \
  "$qx_grid make -w $data/elements.txt --size 29x29 -s 1 --json /dev/null -q" \
  "$qx_grid make -w $data/tight150.txt --size 40x40 -s 1 --json /dev/null -q" \
  "$qx_grid make -w words150.txt -s 1 --json /dev/null -q" \
  "$qx_grid make -w words30.txt -s 1 --count 100 --json /dev/null -q"

#!/usr/bin/env bash
# Shaped grids and hidden messages as whole processes, and their quality on
# the shape's own cells beside a square grid of the same words:
#   - 100 seeds of 20 words with a 25-letter message in a 15 x 15 heart:
#     each made, its free cells spelling the message exactly, and its time;
#   - a 30 x 30 star of 60 words;
#   - bench/shape_quality.py (the shared quality tool, measuring a mask's
#     own cells) over class sets of 100, shaped and square.
#   bench/shape_figures.sh [release-build-dir] [shared-dir]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build-release}" && pwd)
shared=$(cd "${2:-$root/../shared}" && pwd)
qx_grid=$build/qx_grid
words20=$root/bench/data/valentine20.txt
message="Love is in the air for all of you"  # 25 letters
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
# 60 dictionary words of 4 to 6 letters, none inside another, which the make would leave out.
grep -E '^[a-z]{4,6}$' /usr/share/dict/words | shuf -n 200 --random-source=<(yes 7) | python3 -c '
import sys
kept = []
for w in (l.strip() for l in sys.stdin):
    if len(kept) < 60 and not any(w in k or k in w or w[::-1] in k or k[::-1] in w for k in kept):
        kept.append(w)
print("\n".join(kept))' > words60.txt
heart=(make -w "$words20" --shape heart --size 15 --message "$message" -q --json)

echo "== 100 seeds of the heart: made and spelling the message exactly"
for seed in $(seq 1 100); do "$qx_grid" "${heart[@]}" "heart-$seed.json" -s "$seed"; done
python3 - <<'PY'
import json
exact = 0
for seed in range(1, 101):
    p = json.load(open(f"heart-{seed}.json"))
    m = p["message"]
    covered = {tuple(c) for w in p["words"] for c in w["cells"]}
    free = [[c, r] for r in range(1, p["rows"] + 1) for c in range(1, p["cols"] + 1)
            if p["mask"][r - 1][c - 1] == "#" and (c, r) not in covered]
    read = "".join(p["grid"][r - 1][c - 1] for c, r in free)
    exact += free == m["cells"] and read == m["letters"] and len(m["letters"]) == 25
print(f"spelt exactly: {exact} of 100")
PY

echo "== whole-process times: every seed of the heart (hyperfine, 5 runs each), the star"
hyperfine -N -w 1 -r 5 -P seed 1 100 --export-json heart-times.json --style none 2> /dev/null \
  "$qx_grid make -w $words20 --shape heart --size 15 --message '$message' -s {seed} --json /dev/null -q" > /dev/null
python3 - <<'PY'
import json
runs = json.load(open("heart-times.json"))["results"]
medians = sorted(1000 * r["median"] for r in runs)
print(f"heart, 100 seeds: median of medians {medians[50]:.1f} ms, slowest seed's median {medians[-1]:.1f} ms, "
      f"slowest single run {1000 * max(max(r['times']) for r in runs):.1f} ms")
PY
farm-bench -n 20 -- "$qx_grid" make -w words60.txt --shape star --size 30 -s 1 --json /dev/null -q
farm-bench -n 20 -- "$qx_grid" make -w "$words20" --size 15 -s 1 --json /dev/null -q

quality="$root/bench/shape_quality.py"
echo "== quality: the heart with its message, a set of 100"
"$qx_grid" "${heart[@]}" heart-set.json -s 1 --count 100
python3 "$quality" heart-set.json
echo "== quality: the same words in their square grid, a set of 100"
"$qx_grid" make -w "$words20" -s 1 --count 100 --json square20.json -q
python3 "$quality" square20.json
echo "== quality: the star of 60 words in 30 x 30, a set of 100"
"$qx_grid" make -w words60.txt --shape star --size 30 -s 1 --count 100 --json star-set.json -q
python3 "$quality" star-set.json
echo "== quality: the same 60 words in their square grid, a set of 100"
"$qx_grid" make -w words60.txt -s 1 --count 100 --json square60.json -q
python3 "$quality" square60.json

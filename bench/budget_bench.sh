#!/usr/bin/env bash
# make as whole processes on lists of dictionary words (Debian's wamerican:
# words of letters only, 3 to 12 of them), the lists and the seeds fixed so
# that every run repeats:
#   100 lists of 60 to 95 words at fill 80: each made with every word placed
#       (--keep-contained: no word left out), in at most 0.5 s;
#   20 lists of 96 to 150 words, at fill 80 and at fill 999 (the smallest
#       grid first, so the search grows it most): each answered in at most 1 s;
#   a list that cannot fit (150 words of 12 letters): answered in at most 10 ms.
# Prints the figures and fails when a goal is missed.
# Run after a build: bench/budget_bench.sh [build directory]
set -euo pipefail
build=$(realpath "${1:-build}")
dictionary=/usr/share/dict/words
[ -r "$dictionary" ] || { echo "$dictionary missing: scripts/install-deps.sh test installs wamerican" >&2; exit 2; }
exec python3 - "$build/qx_grid" "$dictionary" <<'PYTHON'
import json, os, random, statistics, subprocess, sys, tempfile, time

qx_grid, dictionary = sys.argv[1], sys.argv[2]
seen, words = set(), []
for line in open(dictionary, encoding="utf-8"):
    w = line.strip()
    if w.isascii() and w.isalpha() and 3 <= len(w) <= 12 and w.upper() not in seen:
        seen.add(w.upper())
        words.append(w)
work = tempfile.mkdtemp()

def make(entries, seed, *options):
    path = os.path.join(work, "list.txt")
    with open(path, "w") as f:
        f.write("\n".join(entries) + "\n")
    out = os.path.join(work, "p.json")
    if os.path.exists(out):
        os.remove(out)
    start = time.perf_counter()
    run = subprocess.run([qx_grid, "make", "-w", path, "-s", str(seed), "--json", out, *options],
                         capture_output=True, text=True)
    seconds = time.perf_counter() - start
    placed = len(json.load(open(out))["words"]) if run.returncode == 0 else 0
    return run.returncode, seconds, placed, run.stderr.strip().splitlines()

def figures(name, times):
    print("%-40s median %6.1f ms, slowest %6.1f ms" % (name, statistics.median(times) * 1000, max(times) * 1000))

failed = False
times, made, sides = [], 0, []
for n in range(100):
    r = random.Random(n)
    entries = r.sample(words, r.randint(60, 95))
    status, seconds, placed, err = make(entries, n, "-f", "80", "--keep-contained", "-q")
    times.append(seconds)
    if status == 0 and placed == len(entries) and seconds <= 0.5:
        made += 1
    else:
        failed = True
        print("list %d (%d words): status %d, %d placed, %.3f s %s" % (n, len(entries), status, placed, seconds, err))
figures("100 lists of 60-95 words, fill 80:", times)
print("  %d of 100 made with every word placed in at most 0.5 s" % made)

for fill in ("80", "999"):
    times = []
    for n in range(20):
        r = random.Random(1000 + n)
        entries = r.sample(words, r.randint(96, 150))
        status, seconds, placed, err = make(entries, n, "-f", fill, "-q")
        times.append(seconds)
        if status not in (0, 1) or seconds > 1.0:
            failed = True
            print("long list %d at fill %s: status %d, %.3f s %s" % (n, fill, status, seconds, err))
    figures("20 lists of 96-150 words, fill %s:" % fill, times)

long_words = [w for w in words if len(w) == 12]
times = []
for n in range(20):
    status, seconds, placed, err = make(random.Random(n).sample(long_words, 150), n)
    times.append(seconds)
    if status != 1 or seconds > 0.010:
        failed = True
        print("a list that cannot fit: status %d, %.4f s %s" % (status, seconds, err))
figures("150 words of 12 letters (cannot fit):", times)
print("  " + err[-1])
sys.exit(1 if failed else 0)
PYTHON

#!/usr/bin/env bash
# A 100-puzzle 6 x 9 in book as whole processes: a CSV of 100 themes of 20
# dictionary words each (Debian's wamerican: lower-case words of letters
# only, 4 to 10 of them; the draw fixed), 25 to a chapter from easy to
# expert, made into one PDF with its solutions six to a page. Prints its
# median time over 20 runs (hyperfine), its pages and sizes (pdfinfo) and
# its fonts (pdffonts). Run after a Release build:
#   cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DQX_TESTS=OFF
#   cmake --build build-release -j8 && bench/book_figures.sh build-release
set -euo pipefail
build=$(realpath "${1:-build}")
qx_grid="$build/qx_grid"
dictionary=/usr/share/dict/words
[ -r "$dictionary" ] || { echo "$dictionary missing: scripts/install-deps.sh test installs wamerican" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
python3 - "$dictionary" > book.csv <<'PYTHON'
import random, sys
words = sorted({w.strip() for w in open(sys.argv[1], encoding='utf-8', errors='replace')
                if w.strip().isascii() and w.strip().isalpha() and w.strip().islower() and 4 <= len(w.strip()) <= 10})
draw = random.Random(2027)
print('theme,word,difficulty')
for i in range(100):
    difficulty = ('easy', 'medium', 'hard', 'expert')[i // 25]
    for word in draw.sample(words, 20):
        print(f'Theme {i + 1:03},{word},{difficulty}')
PYTHON

command="'$qx_grid' book book.csv -o book.pdf --trim 6x9 --title 'One Hundred Word Searches' -s 1 -q"
hyperfine -N --warmup 2 --runs 20 --export-json book.json "$command" > /dev/null
python3 -c "
import json
r = json.load(open('book.json'))['results'][0]
print('100-puzzle 6x9 book, whole process: median %.3f s, max %.3f s over %d runs' % (r['median'], max(r['times']), len(r['times'])))"
pdfinfo -f 1 -l 9999 book.pdf | grep -E '^Pages:' 
pdfinfo -f 1 -l 9999 book.pdf | sed -n 's/^Page *[0-9]* size: *//p' | sort | uniq -c
pdffonts book.pdf

#!/usr/bin/env bash
# The command line as whole processes: one puzzle of the demonstration's 32
# words with its PDF and answer key (its instructions under callgrind, which
# a busy machine does not change, and its median time over many runs, by
# hyperfine), and 1,000 such puzzles with different seeds, one process each,
# eight at a time. Run after a build: bench/cli_bench.sh [build directory]
set -euo pipefail
build=$(realpath "${1:-build}")
qx_grid="$build/qx_grid"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
cat > demo.txt <<'WORDS'
computer, Diskette, HardDisk, Keyboard, CPU, Video, Memory, Clock, Byte, DOS,
Basic, TurnKey, Application, Monitor, Pascal, Floppy, Variable, Drive,
Language, Execute, Program, interface, Hardware, Software, serial, printer,
screen, mouse, cobol, fortran, compiler, linker
WORDS

valgrind --tool=callgrind --callgrind-out-file=/dev/null \
  "$qx_grid" make -w demo.txt -t 'Computer Terms' -s 7 --pdf demo.pdf --key -q 2>&1 |
  sed -n 's/.*I *refs: */instructions of one whole process: /p'

hyperfine -N --warmup 20 --runs 300 --export-json one.json \
  "'$qx_grid' make -w demo.txt -t 'Computer Terms' -s 7 --pdf demo.pdf --key -q" \
  "'$qx_grid' make -w demo.txt -t 'Computer Terms' --pdf demo.pdf --key -q"
python3 -c "
import json
for r in json.load(open('one.json'))['results']:
    print('median %.1f ms  %s' % (r['median'] * 1000, r['command']))"

mkdir -p sheets
start=$(date +%s.%N)
seq 1 1000 | xargs -P 8 -I{} "$qx_grid" make -w demo.txt -t 'Computer Terms' -s {} --pdf sheets/{}.pdf --key -q
end=$(date +%s.%N)
echo "1000 puzzles, xargs -P 8: $(python3 -c "print('%.2f s' % ($end - $start))"), $(ls sheets | wc -l) PDFs"

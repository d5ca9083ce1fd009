#!/usr/bin/env bash
# Two builds of qx_grid must give the same bytes: every sheet, key, JSON,
# SVG, PDF and puzzle file, every message on standard output and standard
# error, every exit status, and every answer of the web server (status,
# headers and body). A refactor that keeps the program's behaviour passes;
# one that changes a single byte anywhere lists what changed and fails.
#
#   bench/compare_outputs.sh OLD_COMMIT [NEW_COMMIT_OR_WORKTREE]
#
# OLD_COMMIT is built in a git worktree of its own inside a temporary
# directory. The new side is, by default, the work tree this script lives
# in, built into its build-compare folder (NEW_BUILD_DIR names another); a
# commit is built in a worktree like the old one, and a directory is taken
# as a work tree. OLD_BIN / NEW_BIN name a folder that already holds
# the programs (qx_grid, and qx_grid-serve in commits that had it), and skip that side's build (OLD_COMMIT is then
# only a label and may be left out). KEEP_OUTPUTS=1 keeps the temporary
# directory with both sides' outputs for a look at what differs.
#
# Exit status: 0 every output identical, 1 some differ (they are listed),
# 2 bad use, a failed build, or a build that made nothing to compare.
set -euo pipefail
export LC_ALL=C.UTF-8 TZ=UTC SOURCE_DATE_EPOCH=1700000000

script_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(git -C "$script_dir" rev-parse --show-toplevel)
jobs=$(nproc)
dict=${DICT:-/usr/share/dict/words}
seeds=(1 7 2024 4294967290)   # the last makes a class set run past 2^32 - 1
work=$(mktemp -d "${TMPDIR:-/tmp}/qx_compare.XXXXXX")
worktrees=()
servers=()

cleanup() {
  local pid dir
  for pid in "${servers[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${servers[@]}"; do wait "$pid" 2>/dev/null || true; done
  for dir in "${worktrees[@]}"; do
    git -C "$repo" worktree remove --force "$dir" >/dev/null 2>&1 || true
  done
  [[ ${#worktrees[@]} -eq 0 ]] || git -C "$repo" worktree prune
  if [[ ${KEEP_OUTPUTS:-} == 1 ]]; then
    echo "outputs kept in $work" >&2
  else
    rm -rf "$work"
  fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM

die() { echo "compare_outputs: $*" >&2; exit 2; }

usage() {  # STATUS
  sed -n '2,/^set -euo/s/^# \{0,1\}//p' "${BASH_SOURCE[0]}" | sed '/^set -euo/d' >&2
  exit "$1"
}

# ---- builds ---------------------------------------------------------------

build_tree() {  # SOURCE_DIR BUILD_DIR LOG
  echo "building $1 into $2" >&2
  if ! { cmake -S "$1" -B "$2" -DCMAKE_BUILD_TYPE=Release -DQX_TESTS=OFF -DQX_BENCHMARKS=OFF &&
         cmake --build "$2" -j "$jobs"; } >"$3" 2>&1; then
    tail -n 30 "$3" >&2
    die "the build of $1 failed"
  fi
}

# Checks COMMIT out into a worktree of the temporary directory and builds
# it there; sets built to its binary folder (no subshell, so that the
# worktree is known to the cleanup).
build_commit() {  # COMMIT NAME
  local dir="$work/tree-$2"
  git -C "$repo" rev-parse --verify --quiet "$1^{commit}" >/dev/null || die "no commit $1"
  git -C "$repo" worktree add --detach "$dir" "$1" >"$work/worktree-$2.log" 2>&1 ||
    { cat "$work/worktree-$2.log" >&2; die "cannot check out $1"; }
  worktrees+=("$dir")
  build_tree "$dir" "$dir/build-rel" "$work/build-$2.log"
  built=$dir/build-rel
}

check_bin() {  # NAME FOLDER
  [[ -x $2/qx_grid ]] || die "$1: no qx_grid in $2"
  "$2/qx_grid" --version >/dev/null || die "$1: $2/qx_grid --version fails"
}

# ---- the word lists -------------------------------------------------------

# The demonstration's 32 computer terms, then 50 lists drawn from the
# dictionary by a fixed generator (so every run draws the same lists) in
# the four layouts the reader takes, some with phrases, apostrophes and
# marked letters, one with a word too long for the program's puzzle file and
# one with an entry the reader refuses.
make_lists() {
  mkdir -p "$work/lists"
  cat >"$work/lists/00.txt" <<'WORDS'
computer, Diskette, HardDisk, Keyboard, CPU, Video, Memory, Clock, Byte, DOS,
Basic, TurnKey, Application, Monitor, Pascal, Floppy, Variable, Drive,
Language, Execute, Program, interface, Hardware, Software, serial, printer,
screen, mouse, cobol, fortran, compiler, linker
WORDS
  echo 'Computer Terms' >"$work/lists/00.title"
  [[ -r $dict ]] || die "no $dict (Debian package wamerican)"
  grep -E '^[a-z]{3,12}$' "$dict" | awk -v dir="$work/lists" '
    function rnd(n) { state = (state * 16807) % 2147483647; return state % n }
    { pool[count++] = $0 }
    END {
      state = 42
      split("NEW YORK|o'\''hare|café|Winston-Salem|St. Louis|naïve|Straße|" \
            "jalapeño|Œuvre|Æsop|crème brûlée|Zoë|rock '\''n'\'' roll", special, "|")
      for (list = 1; list <= 50; list++) {
        name = sprintf("%s/%02d", dir, list)
        words = 5 + rnd(21)
        layout = list % 4             # 0 lines, 1 commas, 2 one line of blanks, 3 semicolons
        n = 0
        for (i = 0; i < words; i++) {
          w = pool[rnd(count)]
          if (rnd(6) == 0) w = toupper(substr(w, 1, 1)) substr(w, 2)
          entry[n++] = w
        }
        if (list % 3 == 0 && layout != 2)
          for (i = 0; i < 2; i++) entry[n++] = special[1 + rnd(13)]
        if (list == 17) entry[n++] = "antidisestablishmentarianism"
        if (list == 29) entry[n++] = "R2D2"
        out = name ".txt"
        if (layout == 3) print "# drawn from the dictionary" > out
        line = ""
        for (i = 0; i < n; i++) {
          if (layout == 0) print entry[i] > out
          else {
            sep = layout == 1 ? ", " : layout == 2 ? " " : "; "
            line = line (line == "" ? "" : sep) entry[i]
            if (layout != 2 && (i % 6 == 5 || i == n - 1)) { print line > out; line = "" }
          }
        }
        if (layout == 2) print line > out
        close(out)
        title = list % 10 == 5 ? "Café words " list : "List " list
        print title > (name ".title")
        close(name ".title")
      }
    }'
}

# ---- the command line -----------------------------------------------------

# One run of qx_grid in a folder of its own, its outputs beside the files
# holding its standard output, standard error and exit status.
run_one() {  # VARIANT ARGS...
  local variant=$1; shift
  mkdir -p "$variant"
  (cd "$variant" && { "$bin/qx_grid" "$@" >stdout 2>stderr </dev/null; echo $? >status; })
}

# Every output of one list with one seed. Paths are relative and the folders
# equally deep on both sides, so that messages naming a file read the same.
run_cli_case() {  # SIDE BIN LIST SEED
  local bin=$2 list=$3 seed=$4 title
  local dir="$work/out/$1/cli/$list-s$seed" words="../../../../../lists/$list.txt"
  title=$(<"$work/lists/$list.title")
  mkdir -p "$dir" && cd "$dir"
  local make=(make -w "$words" -t "$title" -s "$seed")
  local all=(--json out.json --text out.txt --pdf out.pdf --key)
  run_one json      "${make[@]}" --json out.json
  run_one text      "${make[@]}" --text out.txt
  run_one text-key  "${make[@]}" --text out.txt --key
  run_one svg-key   "${make[@]}" --svg out.svg --key
  run_one pdf       "${make[@]}" --pdf out.pdf
  run_one pdf-key   "${make[@]}" --pdf out.pdf --key
  run_one stdout    "${make[@]}"
  run_one class     "${make[@]}" --count 3 --pdf class.pdf --key --json class.json --svg class.svg
  run_one puz       "${make[@]}" -o OUT.PUZ
  run_one export    export ../puz/OUT.PUZ --pdf out.pdf --key --json out.json --text out.txt --svg out.svg
  run_one export-2  export ../puz/OUT.PUZ ../puz/OUT.PUZ --per-page 2 --pdf out.pdf --key
  run_one level1    "${make[@]}" --level 1 "${all[@]}"
  run_one level2    "${make[@]}" --level 2 "${all[@]}"
  run_one ways      "${make[@]}" --directions right,down,up "${all[@]}"
  run_one size15    "${make[@]}" --size 15x15 "${all[@]}"
  run_one young     "${make[@]}" --lowercase --name-line --paper letter "${all[@]}" --svg out.svg
  run_one no-hint   "${make[@]}" --no-hint --text out.txt --pdf out.pdf
  run_one per-page  "${make[@]}" --per-page 2 --count 4 --pdf out.pdf --key
}
export -f run_one run_cli_case
export work

run_cli() {  # lists x seeds on both sides, all processors busy
  local list seed
  for list in "$work"/lists/*.txt; do
    list=$(basename "$list" .txt)
    for seed in "${seeds[@]}"; do
      printf '%s %s %s %s\n' old "$old_bin" "$list" "$seed" new "$new_bin" "$list" "$seed"
    done
  done | xargs -P "$jobs" -n 4 bash -c 'run_cli_case "$@"' _
}

# ---- the web --------------------------------------------------------------

# Starts SIDE's server on a free port; sets server_pid and port.
start_server() {  # SIDE BIN
  local log="$work/out/$1/web/serve" i
  mkdir -p "$log"
  "$2/qx_grid" serve --listen 127.0.0.1:0 -q >"$log/stdout.raw" 2>"$log/stderr" &
  server_pid=$!
  servers+=("$server_pid")
  port=""
  for ((i = 0; i < 100; i++)); do
    port=$(sed -n 's|.*http://127\.0\.0\.1:\([0-9][0-9]*\)/.*|\1|p' "$log/stdout.raw")
    [[ -n $port ]] && break
    sleep 0.1
  done
  [[ -n $port ]] || die "$1: the server announced no address"
}

# SIGTERM ends a server with status 0; its announcement is kept without the
# port, which is the one thing allowed to differ.
stop_server() {  # SIDE
  local log="$work/out/$1/web/serve" status=0
  kill "$server_pid"
  wait "$server_pid" || status=$?
  servers=()
  echo "$status" >"$log/status"
  sed "s/:$port\//:PORT\//" "$log/stdout.raw" >"$log/stdout" && rm "$log/stdout.raw"
}

# Request bodies, written once and sent to both servers.
make_bodies() {
  local bodies="$work/bodies" list seed=${seeds[0]} extra name
  mkdir -p "$bodies"
  for list in "$work"/lists/*.txt; do
    name=$(basename "$list" .txt)
    while read -r tag extra; do
      jq -nc --rawfile w "$list" --rawfile t "${list%.txt}.title" --argjson s "$seed" \
        "{words: \$w, title: (\$t | rtrimstr(\"\n\")), seed: \$s} + $extra" \
        >"$bodies/$name-$tag.json"
    done <<'VARIANTS'
plain {}
key {"key":true}
count3 {"count":3,"key":true}
level1 {"level":1}
size15 {"size":"15x15"}
young {"lowercase":true,"nameLine":true,"paper":"letter"}
VARIANTS
  done
  printf '%s' '{"words":"lion tiger bear","colour":"red"}' >"$bodies/bad-setting.json"
  printf '%s' '{"words":"lion tiger bear","fill":0}' >"$bodies/bad-fill.json"
  printf '%s' '{"words":""}' >"$bodies/bad-empty.json"
  printf '%s' '{"words":"lion tiger bear","directions":["down","up"]}' >"$bodies/bad-ways.json"
  printf '%s' '{"words":"lion tiger' >"$bodies/bad-json.json"
}

request() {  # PORT OUT_FOLDER CURL_ARGS...
  local port=$1 out=$2; shift 2
  mkdir -p "$out"
  curl -sS --max-time 30 -D "$out/headers" -o "$out/body" -w '%{http_code}\n' \
    "$@" >"$out/status" 2>"$out/curl.stderr" || echo "curl status $?" >>"$out/status"
}

run_web() {  # SIDE BIN
  local out="$work/out/$1/web" body name endpoint path
  start_server "$1" "$2"
  for path in / /app.css /app.js /no-such-page; do
    request "$port" "$out/get${path//\//_}" "http://127.0.0.1:$port$path"
  done
  for body in "$work"/bodies/*.json; do
    name=$(basename "$body" .json)
    for endpoint in puzzle pdf puz; do
      request "$port" "$out/$name/$endpoint" -H 'Content-Type: application/json' \
        --data-binary "@$body" "http://127.0.0.1:$port/api/$endpoint"
    done
  done
  stop_server "$1"
}

# ---- the comparison -------------------------------------------------------

# A PDF's dates are its one field allowed to differ; SOURCE_DATE_EPOCH
# should fix them already, so a PDF that needs this is counted apart.
same_without_dates() {  # FILE_A FILE_B
  local a=$1 b=$2
  [[ $(head -c 5 "$a") == %PDF- && $(head -c 5 "$b") == %PDF- ]] || return 1
  cmp -s <(LC_ALL=C sed -E 's/\/(CreationDate|ModDate) *\([^)]*\)/\/\1 ()/g' "$a") \
         <(LC_ALL=C sed -E 's/\/(CreationDate|ModDate) *\([^)]*\)/\/\1 ()/g' "$b")
}
export -f same_without_dates

# Prints "same", "dates" or "differs" and the file, for each file given.
compare_files() {
  local f
  for f; do
    if cmp -s "old/$f" "new/$f"; then echo "same $f"
    elif same_without_dates "old/$f" "new/$f"; then echo "dates $f"
    else echo "differs $f"; fi
  done
}
export -f compare_files

compare() {
  cd "$work/out"
  (cd old && find . -type f | sort) >"$work/old.files"
  (cd new && find . -type f | sort) >"$work/new.files"
  comm -23 "$work/old.files" "$work/new.files" | sed 's/^/only-old /' >"$work/verdicts"
  comm -13 "$work/old.files" "$work/new.files" | sed 's/^/only-new /' >>"$work/verdicts"
  comm -12 "$work/old.files" "$work/new.files" |
    xargs -d '\n' -P "$jobs" -n 200 bash -c 'compare_files "$@"' _ >>"$work/verdicts"

  local total same dates cli_cases web_cases made served
  total=$(wc -l <"$work/verdicts")
  same=$(grep -c '^same ' "$work/verdicts" || true)
  dates=$(grep -c '^dates ' "$work/verdicts" || true)
  cli_cases=$(find old/cli -mindepth 1 -maxdepth 1 -type d | wc -l)
  web_cases=$(find old/web -mindepth 1 -maxdepth 1 -type d ! -name serve | wc -l)
  made=$(find old/cli -name status -exec grep -lx 0 {} + | wc -l)
  served=$(find old/web -name status ! -path '*/serve/*' -exec grep -lx 200 {} + | wc -l)
  echo "old build: $(find old/cli -name status | wc -l) command-line runs, $made with status 0;" \
       "$(find old/web -name status ! -path '*/serve/*' | wc -l) web requests, $served answered 200"
  [[ $dates -eq 0 ]] || echo "PDFs identical only without their dates: $dates"
  echo "identical: $((same + dates)) of $total outputs" \
       "($((cli_cases + web_cases)) cases: $cli_cases of the command line, lists by seeds; $web_cases of the web)"

  # Both sides failing alike, say with no binary at all, would compare as
  # identical: the demonstration must have been made and served.
  [[ $(<old/cli/00-s1/json/status) == 0 && $(<new/cli/00-s1/json/status) == 0 ]] ||
    die "the demonstration was not made; nothing was compared"
  [[ $(<old/web/00-plain/puzzle/status) == 200 && $(<new/web/00-plain/puzzle/status) == 200 ]] ||
    die "the server did not make the demonstration; nothing was compared"

  if [[ $((same + dates)) -ne $total ]]; then
    echo "differing outputs: $((total - same - dates)); by run:"
    # cli/CASE/RUN/FILE and web/LIST-SETTINGS/REQUEST/FILE, counted by RUN
    # and by SETTINGS and REQUEST, across the cases.
    grep -v -e '^same ' -e '^dates ' "$work/verdicts" | awk '
      { split($2, p, "/"); sub(/^[0-9]+-/, "", p[3])
        kind = p[2] == "cli" ? "cli " p[4] : p[2] == "web" && p[5] != "" ? "web " p[3] " " p[4] : p[2] " " p[3]
        n[kind]++ }
      END { for (k in n) printf "  %-22s %d\n", k, n[k] }' | sort
    echo "the first of them:"
    grep -v -e '^same ' -e '^dates ' "$work/verdicts" | sort -k2 | head -n 40 | while read -r verdict f; do
      case $verdict in
        differs) echo "  ${f#./}: $(cmp "old/$f" "new/$f" 2>&1 | sed 's/.* differ: //')" ;;
        *) echo "  ${f#./}: $verdict" ;;
      esac
    done
    [[ $((total - same - dates)) -le 40 ]] || echo "  ... (KEEP_OUTPUTS=1 keeps them all)"
    return 1
  fi
}

# ---- main -----------------------------------------------------------------

main() {
  [[ ${1:-} != -h && ${1:-} != --help ]] || usage 0
  [[ $# -le 2 && ($# -ge 1 || -n ${OLD_BIN:-}) ]] || usage 2
  local old=${1:-} new=${2:-$repo} start=$SECONDS
  for tool in cmake git curl jq cmp; do
    command -v "$tool" >/dev/null || die "$tool is needed"
  done

  if [[ -n ${OLD_BIN:-} ]]; then old_bin=$(realpath "$OLD_BIN"); old=${old:-OLD_BIN}
  else build_commit "$old" old; old_bin=$built; fi
  if [[ -n ${NEW_BIN:-} ]]; then new_bin=$(realpath "$NEW_BIN"); new=NEW_BIN
  elif [[ -d $new ]]; then
    new=$(realpath "$new")
    local build=${NEW_BUILD_DIR:-$new/build-compare}
    build_tree "$new" "$build" "$work/build-new.log"
    new_bin=$(realpath "$build")
  else build_commit "$new" new; new_bin=$built; fi
  check_bin old "$old_bin"
  check_bin new "$new_bin"
  echo "old: $old ($old_bin)"
  echo "new: $new ($new_bin)"

  make_lists
  make_bodies
  run_cli
  run_web old "$old_bin"
  run_web new "$new_bin"
  local status=0
  compare || status=$?
  echo "took $((SECONDS - start)) s"
  return "$status"
}

main "$@"

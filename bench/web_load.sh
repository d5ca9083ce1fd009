#!/usr/bin/env bash
# Load and abuse of `qx_grid serve`, on loopback only, bounded in count and
# time. With 64 connections for 20 s each (wrk): POST /api/puzzle and
# POST /api/pdf with a 30-word list, every request with a seed of its own
# (throughput, p50, p99, errors, the server's peak RSS). Then the puzzle
# load again while web_abuse.py sends 1,000 oversized bodies, 1,000
# malformed JSON bodies, lists of 10,000 entries and 200 silent
# connections, and one normal client measures its p99 against its figure
# without load. Run after a build: bench/web_load.sh [build directory]
set -euo pipefail
build=$(realpath "${1:-build}")
here=$(cd "$(dirname "$0")" && pwd)
seconds=${QX_LOAD_SECONDS:-20}
work=$(mktemp -d)
server=
cleanup() {
  if [ -n "$server" ]; then kill -TERM "$server" 2> /dev/null || true; wait "$server" 2> /dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
cd "$work"

"$build/qx_grid" serve --listen 127.0.0.1:0 > address.txt 2> access.log &
server=$!
for _ in $(seq 50); do grep -q http address.txt 2> /dev/null && break; sleep 0.1; done
url=$(grep -o 'http://[^ ]*' address.txt)
url=${url%/}
echo "server $url, pid $server, $(nproc) processors"

# The request bodies: a 30-word list, and a 10-word list for the normal client;
# each request with the next seed.
cat > post.lua <<'LUA'
local words = os.getenv("QX_WORDS")
local seed = math.random(0, 1000000)
request = function()
  seed = seed + 1
  return wrk.format("POST", nil, {["Content-Type"] = "application/json"},
                    '{"words":"' .. words .. '","title":"Load","key":true,"seed":' .. seed .. '}')
end
LUA
thirty="apple banana cherry grape lemon mango melon peach pear plum orange kiwi lime olive onion carrot potato tomato pepper garlic ginger celery radish turnip squash pumpkin spinach lettuce cabbage walnut"
ten="lion tiger bear wolf fox deer owl hawk eagle moose"

peakRss() { sed -n 's/^VmHWM:\s*//p' "/proc/$server/status"; }
load() {  # name path words connections seconds
  QX_WORDS="$3" wrk -t "$(( $4 < 8 ? $4 : 8 ))" -c "$4" -d "${5}s" --latency -s post.lua "$url$2" > "$1.txt"
  python3 "$here/web_wrk_figures.py" "$1" < "$1.txt"
}

load unloaded-normal /api/puzzle "$ten" 1 5
load puzzle /api/puzzle "$thirty" 64 "$seconds"
echo "peak RSS after the puzzle load: $(peakRss)"
load pdf /api/pdf "$thirty" 64 "$seconds"
echo "peak RSS after the PDF load: $(peakRss)"

echo "abuse while the puzzle load runs:"
QX_WORDS="$thirty" wrk -t 8 -c 64 -d "${seconds}s" --latency -s post.lua "$url/api/puzzle" > abused-load.txt &
loader=$!
sleep 1
QX_WORDS="$ten" wrk -t 1 -c 1 -d "$(( seconds - 4 ))s" --latency -s post.lua "$url/api/puzzle" > loaded-normal.txt &
normal=$!
python3 "$here/web_abuse.py" "$url" "$server"
wait "$normal"
wait "$loader"
python3 "$here/web_wrk_figures.py" loaded-normal < loaded-normal.txt
python3 "$here/web_wrk_figures.py" abused-load < abused-load.txt
python3 "$here/web_wrk_figures.py" --compare unloaded-normal.txt loaded-normal.txt
echo "peak RSS at the end: $(peakRss)"
echo "access lines: $(wc -l < access.log)"

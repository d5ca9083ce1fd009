#!/usr/bin/env bash
# Load of `qx_grid serve` on loopback, as a browser speaks: every request
# with Accept-Encoding: gzip, deflate, br, on kept connections (wrk). One
# connection at a time: POST /api/puzzle (a 30-word list with its key),
# POST /api/pdf and GET / (p50, requests per second, bytes per answer on
# the wire); then 64 connections for 20 s each on /api/puzzle and
# /api/pdf, every request with a seed of its own (throughput, p50, p99,
# errors), and the server's peak RSS. Then the abuse of
# tests/web/server_test.py, which starts servers of its own: limits, 1,000
# slow connections, endless headers and uploads, the largest requests at
# once, a normal client's p99 against its figure without load, SIGTERM.
# Run after a Release build: bench/web_load.sh [build directory]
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

"$build/qx_grid" serve --listen 127.0.0.1:0 -q > address.txt &
server=$!
for _ in $(seq 50); do grep -q http address.txt 2> /dev/null && break; sleep 0.1; done
url=$(grep -o 'http://[^ ]*' address.txt)
url=${url%/}
echo "server $url, pid $server, $(nproc) processors"

# The request bodies: a 30-word list with its key, each request with the next seed.
cat > post.lua <<'LUA'
local words = os.getenv("QX_WORDS")
local seed = math.random(0, 1000000)
local headers = {["Content-Type"] = "application/json", ["Accept-Encoding"] = "gzip, deflate, br"}
request = function()
  seed = seed + 1
  return wrk.format("POST", nil, headers, '{"words":"' .. words .. '","title":"Load","key":true,"seed":' .. seed .. '}')
end
LUA
cat > get.lua <<'LUA'
wrk.headers["Accept-Encoding"] = "gzip, deflate, br"
LUA
thirty="apple banana cherry grape lemon mango melon peach pear plum orange kiwi lime olive onion carrot potato tomato pepper garlic ginger celery radish turnip squash pumpkin spinach lettuce cabbage walnut"

peakRss() { sed -n 's/^VmHWM:\s*//p' "/proc/$server/status"; }
load() {  # name path script connections seconds
  QX_WORDS="$thirty" wrk -t "$(( $4 < 8 ? $4 : 8 ))" -c "$4" -d "${5}s" --latency -s "$3" "$url$2" > "$1.txt"
  python3 "$here/web_wrk_figures.py" "$1" < "$1.txt"
}

load puzzle-one /api/puzzle post.lua 1 10
load pdf-one /api/pdf post.lua 1 10
load page-one / get.lua 1 10
load puzzle-64 /api/puzzle post.lua 64 "$seconds"
echo "peak RSS after the puzzle load: $(peakRss)"
load pdf-64 /api/pdf post.lua 64 "$seconds"
echo "peak RSS after the PDF load: $(peakRss)"

echo "abuse (tests/web/server_test.py):"
python3 "$here/../tests/web/server_test.py" "$build/qx_grid" | grep -E '^(figure|FAILED)|RSS|p50|SIGTERM|failed'

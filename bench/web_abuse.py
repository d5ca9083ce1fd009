#!/usr/bin/env python3
"""Abuse of a running `qx_grid serve` on loopback, bounded in count and
time: 1,000 oversized bodies, 1,000 malformed JSON bodies, 100 lists of
10,000 entries (short ones that fit the body limit, long ones that do
not), and 200 connections that send nothing. Every one must get a 4xx
answer or be closed. Samples the server's resident memory meanwhile.
    web_abuse.py URL PID"""
import concurrent.futures
import http.client
import json
import socket
import sys
import threading
import time
import urllib.parse

url, pid = sys.argv[1], int(sys.argv[2])
host = urllib.parse.urlsplit(url)
address = (host.hostname, host.port)
assert host.hostname.startswith("127.") or host.hostname in ("localhost", "::1"), "loopback only"


def rss_kib():
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


samples = []
sampling = True


def sample():
    while sampling:
        samples.append(rss_kib())
        time.sleep(0.2)


def post(body):
    """The status of one POST, or 'closed' when the server closed the
    connection without an answer."""
    c = http.client.HTTPConnection(*address, timeout=10)
    try:
        c.request("POST", "/api/puzzle", body=body, headers={"Content-Type": "application/json"})
        r = c.getresponse()
        r.read()
        return r.status
    except (ConnectionError, http.client.HTTPException, socket.timeout):
        return "closed"
    finally:
        c.close()


def silent():
    """Opens a connection, sends nothing, and waits for the server to close it."""
    s = socket.create_connection(address, timeout=15)
    start = time.monotonic()
    try:
        data = s.recv(4096)
        return ("closed" if not data else data.split(b" ")[1].decode()), time.monotonic() - start
    except ConnectionError:
        return "closed", time.monotonic() - start
    except socket.timeout:
        return "still open after 15 s", time.monotonic() - start
    finally:
        s.close()


def outcome(name, results):
    bad = [r for r in results if not (r == "closed" or (str(r).isdigit() and 400 <= int(r) < 500))]
    counts = {}
    for r in results:
        counts[str(r)] = counts.get(str(r), 0) + 1
    print("  %-26s %5d sent: %s%s" % (name, len(results), counts, "" if not bad else "  NOT 4xx OR CLOSED: %d" % len(bad)))
    return not bad


threading.Thread(target=sample, daemon=True).start()
ok = True
with concurrent.futures.ThreadPoolExecutor(max_workers=8) as pool:
    quiet = concurrent.futures.ThreadPoolExecutor(max_workers=200)
    silent_clients = [quiet.submit(silent) for _ in range(200)]
    oversized = json.dumps({"words": "lion " * 20000})  # about 100 KB
    malformed = '{"words": "lion tiger", "title": '
    short_entries = json.dumps({"words": "\n".join("ab" for _ in range(10000))})  # 30 KB: within the body limit
    long_entries = json.dumps({"words": "\n".join("abcdefgh" for _ in range(10000))})  # 90 KB: past it
    ok &= outcome("oversized bodies", list(pool.map(post, [oversized] * 1000)))
    ok &= outcome("malformed JSON bodies", list(pool.map(post, [malformed] * 1000)))
    ok &= outcome("lists of 10,000 entries", list(pool.map(post, [short_entries, long_entries] * 50)))
    closed = [f.result() for f in silent_clients]
    quiet.shutdown()
    ok &= outcome("silent connections", [r for r, _ in closed])
    print("  silent connections closed after %.1f to %.1f s" % (min(t for _, t in closed), max(t for _, t in closed)))
sampling = False
print("  server RSS during the abuse: %.1f MB at most (%d samples)" % (max(samples) / 1024, len(samples)))
sys.exit(0 if ok else 1)

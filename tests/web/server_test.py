#!/usr/bin/env python3
"""The real `qx_grid serve` on a free loopback port, as clients and abusers
meet it:
- a request on a kept connection costs no wait for a delayed ACK; answers
  come in the coding asked for, the page's files and the puzzle's JSON
  compressed, small answers not;
- each limit answers at once with its status and {"error"} and closes: the
  header's bytes and fields, the body by length and chunked, malformed
  lengths and codings; a request that trickles in gets 408 after its
  deadline, an idle kept connection is closed, connections past the cap
  of one address are closed at once while another address is served;
- with one worker, a burst of makes is answered 200 or 503 with
  Retry-After, each within its budget;
- under abuse (headers without end, chunked uploads without end, 1,000
  slow connections, 140 of the largest requests at once) the server's
  peak memory stays under 128 MB and a normal client's p99 within twice
  its p99 on the idle server; the abusers send from 127.0.0.2 to .9,
  the 1,000 slow connections from one of them;
- SIGTERM ends an idle server with a kept connection open within 100 ms,
  and a busy one after the answer in flight, refusing new connections;
- every request writes its access line; --quiet writes none.
    server_test.py path/to/qx_grid [--sanitized]
With --sanitized (a build under AddressSanitizer) the memory and the
latencies are printed, not held to their bounds."""
import collections
import gzip
import json
import multiprocessing
import os
import re
import select
import signal
import socket
import subprocess
import sys
import threading
import time

PROGRAM = os.path.abspath(sys.argv[1])
SANITIZED = "--sanitized" in sys.argv
BROWSER = "gzip, deflate, br"
MOST_RSS_KIB = 128 * 1024
failures = []
# The abusers run in processes of their own, started afresh: a child forked
# from this process, which runs threads, may inherit a lock one of them holds
# and wait on it for ever.
processes = multiprocessing.get_context("spawn")


def check(holds, what):
    print(("ok      " if holds else "FAILED  ") + what, flush=True)
    if not holds:
        failures.append(what)


def bound(value, most, what):
    """A figure held to its bound, or only shown under the sanitizers."""
    if SANITIZED:
        print("figure  %s: %s (not held under the sanitizers)" % (what, value), flush=True)
    else:
        check(value <= most, "%s: %s, at most %s" % (what, value, most))


class Server:
    def __init__(self, *args):
        self.process = subprocess.Popen([PROGRAM, "serve", "--listen", "127.0.0.1:0", *args],
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        line = self.process.stdout.readline().decode()
        m = re.search(r"http://127\.0\.0\.1:(\d+)/", line)
        assert m, "the server did not start: " + line + self.process.stderr.read().decode()
        self.port = int(m.group(1))
        self.log = []
        threading.Thread(target=self._read_log, daemon=True).start()

    def _read_log(self):
        for line in self.process.stderr:
            self.log.append(line.decode().rstrip("\n"))

    def peak_rss_kib(self):
        with open("/proc/%d/status" % self.process.pid) as f:
            return int(re.search(r"VmHWM:\s+(\d+)", f.read()).group(1))

    def stop(self):
        """Seconds from SIGTERM to the end of the process, and its status."""
        start = time.monotonic()
        self.process.send_signal(signal.SIGTERM)
        status = self.process.wait(timeout=10)
        return time.monotonic() - start, status


def connect(port, source="127.0.0.1", timeout=10):
    s = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    s.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
    s.bind((source, 0))
    s.settimeout(timeout)
    s.connect(("127.0.0.1", port))
    return s


def request_bytes(method, path, body=b"", headers=()):
    head = "%s %s HTTP/1.1\r\nHost: qx\r\n" % (method, path)
    for name, value in headers:
        head += "%s: %s\r\n" % (name, value)
    if body and not any(n.lower() in ("content-length", "transfer-encoding") for n, _ in headers):
        head += "Content-Length: %d\r\n" % len(body)
    return head.encode() + b"\r\n" + body


class Reader:
    """Answers read off one connection: (status, headers, body), or None
    where the server closed it first."""

    def __init__(self, s):
        self.s, self.data = s, b""

    def _more(self):
        chunk = self.s.recv(1 << 16)
        if not chunk:
            raise EOFError
        self.data += chunk

    def answer(self):
        try:
            while b"\r\n\r\n" not in self.data:
                self._more()
            head, self.data = self.data.split(b"\r\n\r\n", 1)
            lines = head.decode("latin-1").split("\r\n")
            headers = {}
            for line in lines[1:]:
                name, value = line.split(":", 1)
                headers[name.strip().lower()] = value.strip()
            size = int(headers.get("content-length", "0"))
            while len(self.data) < size:
                self._more()
            body, self.data = self.data[:size], self.data[size:]
            return int(lines[0].split()[1]), headers, body
        except (EOFError, ConnectionError):
            return None

    def closed(self):
        """Whether the server closed the connection (within its timeout)."""
        try:
            return self.s.recv(1) == b""
        except ConnectionResetError:
            return True
        except socket.timeout:
            return False


def exchange(port, raw, source="127.0.0.1"):
    s = connect(port, source)
    try:
        s.sendall(raw)
        return Reader(s).answer()
    finally:
        s.close()


def post_json(path, settings, accept=BROWSER):
    return request_bytes("POST", path, json.dumps(settings).encode(),
                         (("Content-Type", "application/json"), ("Accept-Encoding", accept)))


def words(count, letters=8):
    """`count` words of `letters` letters from the system's dictionary, spread over it."""
    with open("/usr/share/dict/words") as f:
        found = sorted({w.strip().upper() for w in f if len(w.strip()) == letters and w.strip().isalpha()
                        and w.strip().isascii()})
    return "\n".join(found[i * len(found) // count] for i in range(count))


TEN = "lion tiger bear wolf fox deer owl hawk eagle moose"
HEAVIEST = {"words": words(150), "size": "40x40", "count": 100, "key": True, "seed": 1}


def percentile(values, p):
    values = sorted(values)
    return values[min(len(values) - 1, int(len(values) * p))]


def timed_requests(port, raw, seconds, source="127.0.0.1"):
    """Milliseconds of each exchange on one kept connection, one after another."""
    s = connect(port, source)
    reader, times, statuses = Reader(s), [], set()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        start = time.perf_counter()
        s.sendall(raw)
        a = reader.answer()
        if a is None:  # closed: a new connection, as a browser opens one
            s.close()
            s = connect(port, source)
            reader = Reader(s)
            statuses.add("closed")
            continue
        times.append((time.perf_counter() - start) * 1000)
        statuses.add(a[0])
    s.close()
    return times, statuses


# ---- keep-alive, codings ----------------------------------------------------

def keep_alive_and_codings(server):
    port = server.port
    times, statuses = timed_requests(port, request_bytes("GET", "/", headers=(("Accept-Encoding", BROWSER),)), 1.0)
    check(statuses == {200}, "GET / on one kept connection answers 200 each time")
    bound(round(percentile(times[1:], 0.5), 2), 10, "GET / on a kept connection, p50 ms (a delayed ACK costs 40)")
    times, _ = timed_requests(port, post_json("/api/puzzle", {"words": TEN, "seed": 1}), 1.0)
    bound(round(percentile(times[1:], 0.5), 2), 20, "POST /api/puzzle on a kept connection, p50 ms")

    page = exchange(port, request_bytes("GET", "/"))
    check(page[0] == 200 and "content-encoding" not in page[1], "the page without Accept-Encoding is sent as it is")
    cases = [  # Accept-Encoding, the coding of the answer
        (BROWSER, "br"), ("gzip", "gzip"), ("br;q=0, gzip;q=0.5", "gzip"), ("gzip;q=0.2, br;q=0.9", "br"),
        ("identity", None), ("*", "br"), ("*;q=0, gzip", "gzip"), ("deflate", None), ("gzip;q=0", None),
    ]
    for accept, coding in cases:
        a = exchange(port, request_bytes("GET", "/app.js", headers=(("Accept-Encoding", accept),)))
        check(a[0] == 200 and a[1].get("content-encoding") == coding and a[1].get("vary") == "Accept-Encoding",
              "Accept-Encoding %r: the page's script in %s" % (accept, coding or "identity"))
        if coding == "gzip":
            plain = exchange(port, request_bytes("GET", "/app.js"))[2]
            check(gzip.decompress(a[2]) == plain, "  and it unpacks to the script")
    thirty = {"words": words(30, 7), "title": "Load", "key": True, "seed": 5}
    plain = exchange(port, post_json("/api/puzzle", thirty, "identity"))
    packed = exchange(port, post_json("/api/puzzle", thirty, "gzip"))
    br = exchange(port, post_json("/api/puzzle", thirty))
    check(gzip.decompress(packed[2]) == plain[2], "the puzzle's JSON in gzip unpacks to the JSON")
    check(br[1].get("content-encoding") == "br" and len(br[2]) < len(packed[2]) < len(plain[2]) / 3,
          "the puzzle's JSON: %d bytes, %d in gzip, %d in br" % (len(plain[2]), len(packed[2]), len(br[2])))
    small = exchange(port, post_json("/api/puzzle", {"words": "lion", "size": "1x1"}))
    check(len(small[2]) < 1024 and "content-encoding" not in small[1], "a small answer is sent as it is")


# ---- limits -------------------------------------------------------------------

def limits(server):
    port = server.port
    big_header = "x" * (17 * 1024)
    cases = [  # name, bytes, status
        ("a header of 17 KiB", request_bytes("GET", "/", headers=(("X-Big", big_header),)), 431),
        ("101 header fields", request_bytes("GET", "/", headers=[("X-F%d" % i, "1") for i in range(101)]), 431),
        ("a body of 70,000 bytes by its length",
         request_bytes("POST", "/api/puzzle", headers=(("Content-Length", "70000"),)), 413),
        ("a chunked body past 64 KiB", request_bytes("POST", "/api/puzzle", headers=(("Transfer-Encoding", "chunked"),))
         + (b"8000\r\n" + b"a" * 0x8000 + b"\r\n") * 3, 413),
        ("two lengths", request_bytes("POST", "/api/puzzle", b"{}", (("Content-Length", "2"), ("Content-Length", "3"))),
         400),
        ("a negative length", request_bytes("POST", "/api/puzzle", headers=(("Content-Length", "-1"),)), 400),
        ("a length not a number", request_bytes("POST", "/api/puzzle", headers=(("Content-Length", "ten"),)), 400),
        ("a coding not chunked", request_bytes("POST", "/api/puzzle", b"{}", (("Transfer-Encoding", "gzip"),)), 400),
        ("a coding and a length", request_bytes("POST", "/api/puzzle", b"0\r\n\r\n",
                                                (("Transfer-Encoding", "chunked"), ("Content-Length", "5"))), 400),
        ("a malformed chunk", request_bytes("POST", "/api/puzzle", b"zz\r\n{}\r\n0\r\n\r\n",
                                            (("Transfer-Encoding", "chunked"),)), 400),
        ("not HTTP", b"HELLO\r\n\r\n", 400),
    ]
    for name, raw, status in cases:
        s = connect(port, timeout=3)
        start = time.monotonic()
        s.sendall(raw)
        reader = Reader(s)
        a = reader.answer()
        took = time.monotonic() - start
        error = json.loads(a[2]).get("error") if a and a[1].get("content-type") == "application/json" else None
        check(a is not None and a[0] == status and error and took < 1 and reader.closed(),
              "%s: %s at once (%.0f ms) with {\"error\": %r}, then closed" %
              (name, a[0] if a else "closed", took * 1000, error))
        s.close()
    chunked = request_bytes("POST", "/api/puzzle", headers=(("Transfer-Encoding", "chunked"), ("Content-Type", "application/json")))
    body = json.dumps({"words": TEN, "seed": 2}).encode()
    a = exchange(port, chunked + b"%x\r\n%s\r\n0\r\n\r\n" % (len(body), body))
    check(a and a[0] == 200 and json.loads(a[2])["seed"] == 2, "a chunked body within the limit is read")
    a = exchange(port, request_bytes("GET", "/nowhere"))
    check(a[0] == 404 and "error" in json.loads(a[2]), "404 carries {\"error\"}")


def slow_and_idle(server):
    """A request that trickles in gets 408 at its deadline; a kept
    connection that sends nothing is closed after the idle time."""
    port = server.port
    slow = connect(port, timeout=10)
    raw = request_bytes("POST", "/api/puzzle", json.dumps({"words": TEN}).encode())
    start = time.monotonic()
    reader = Reader(slow)
    sent = 0
    while True:
        try:
            slow.sendall(raw[sent:sent + 1])
            sent += 1
        except (BrokenPipeError, ConnectionResetError):
            break
        r, _, _ = select.select([slow], [], [], 1.0)
        if r:
            break
    a = reader.answer()
    took = time.monotonic() - start
    check(a is not None and a[0] == 408 and 4.5 < took < 6.5 and reader.closed(),
          "a request sent a byte a second: %s after %.1f s, then closed" % (a[0] if a else "closed", took))
    slow.close()

    kept = connect(port, timeout=10)
    reader = Reader(kept)
    kept.sendall(request_bytes("GET", "/"))
    reader.answer()
    start = time.monotonic()
    closed = reader.closed()
    took = time.monotonic() - start
    check(closed and 1.5 < took < 3, "an idle kept connection is closed after %.1f s" % took)
    kept.close()


def per_address_cap(server):
    port = server.port
    held = [connect(port, "127.0.0.2", timeout=0.5) for _ in range(70)]
    time.sleep(0.3)
    readable, _, _ = select.select(held, [], [], 0)  # the ones closed: at their end
    open_ = len(held) - len(readable)
    check(open_ == 64, "of 70 connections from one address, %d stay open (the cap: 64)" % open_)
    a = exchange(port, request_bytes("GET", "/"))
    check(a and a[0] == 200, "meanwhile another address is served")
    for s in held:
        s.close()


def queue(program_args=("--workers", "1", "-q")):
    """With one worker, a burst of makes of about 100 ms each: the queue
    takes what it can, the rest is answered 503 at once, and no answer
    comes later than the budget and one make."""
    server = Server(*program_args)
    settings = {"words": words(60), "size": "40x40", "count": 15, "key": True}
    results = []

    def one(i):
        source = "127.0.0.%d" % (3 + i % 5)
        start = time.monotonic()
        a = exchange(server.port, post_json("/api/pdf", dict(settings, seed=i)), source)
        results.append((a[0] if a else "closed", a[1].get("retry-after") if a else None, time.monotonic() - start))

    threads = [threading.Thread(target=one, args=(i,)) for i in range(140)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    statuses = {}
    for status, _, _ in results:
        statuses[status] = statuses.get(status, 0) + 1
    busy = [r for r in results if r[0] == 503]
    check(set(statuses) == {200, 503} and all(r[1] == "1" for r in busy),
          "140 makes at once on one worker: %s; every 503 with Retry-After" % statuses)
    bound(round(max(t for _, _, t in results), 2), 3.0, "the latest of them answered after seconds")
    server.stop()


# ---- abuse --------------------------------------------------------------------

def endless_sends(port, until, source, count, opening, more):
    """`count` connections from one process, each sending `opening` and then
    `more` over and over as fast as the server takes it; a connection that
    the server closes is opened again."""
    held = {}
    while time.time() < until:
        while len(held) < count:
            s = socket.socket()
            s.bind((source, 0))
            try:
                s.connect(("127.0.0.1", port))
                s.sendall(opening)
            except OSError:
                s.close()
                time.sleep(0.01)
                continue
            s.setblocking(False)
            held[s] = 0
        _, writable, _ = select.select([], list(held), [], 0.1)
        for s in writable:
            try:
                s.send(more)
            except OSError:
                del held[s]
                s.close()
    for s in held:
        s.close()


def endless_headers(port, until):
    endless_sends(port, until, "127.0.0.8", 20, b"GET / HTTP/1.1\r\nHost: qx\r\n", b"X-More: " + b"m" * 100 + b"\r\n")


def endless_chunks(port, until):
    endless_sends(port, until, "127.0.0.9", 10, request_bytes("POST", "/api/puzzle", headers=(("Transfer-Encoding", "chunked"),)),
                  b"4000\r\n" + b"c" * 0x4000 + b"\r\n")


def slow_connections(port, until, count=1000):
    """`count` connections sending a byte a second; those closed are opened again."""
    held = []
    while time.time() < until:
        while len(held) < count:
            try:
                s = socket.socket()
                s.bind(("127.0.0.2", 0))
                s.setblocking(False)
                s.connect_ex(("127.0.0.1", port))
                held.append(s)
            except OSError:
                break
        time.sleep(1)
        alive = []
        for s in held:
            try:
                s.send(b"G")
                alive.append(s)
            except OSError:
                s.close()
        held = alive
    for s in held:
        s.close()


def heaviest(port, n, source_count=5):
    def one(i):
        a = exchange(port, post_json("/api/pdf", HEAVIEST), "127.0.0.%d" % (3 + i % source_count))
        return a[0] if a else "closed"
    results = []
    threads = [threading.Thread(target=lambda i=i: results.append(one(i))) for i in range(n)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    return results


def normal_client(port, seconds, out):
    times, statuses = timed_requests(port, post_json("/api/puzzle", {"words": TEN, "seed": 3}), seconds)
    out.put((times, sorted(map(str, statuses))))


def abuse(server):
    port = server.port
    results = processes.Queue()
    normal_client(port, 4, results)
    idle_times, _ = results.get()
    idle_p99 = percentile(idle_times, 0.99)

    until = time.time() + 14
    abusers = [processes.Process(target=f, args=(port, until))
               for f in (endless_headers, endless_chunks, slow_connections)]
    for p in abusers:
        p.start()
    time.sleep(1)
    normal = processes.Process(target=normal_client, args=(port, 10, results))
    normal.start()
    time.sleep(1)
    heavy = heaviest(port, 140)
    # Its results first: a process that has put more on a queue than its
    # pipe holds ends only once they are read.
    busy_times, busy_statuses = results.get()
    normal.join()
    for p in abusers:
        p.join()
    counts = collections.Counter(heavy)
    check(set(counts) <= {200, 422, 503}, "140 of the largest requests at once: %s" % counts)
    check(busy_statuses == ["200"], "the normal client is answered 200 throughout (%s)" % busy_statuses)
    busy_p99 = percentile(busy_times, 0.99)
    print("figure  normal client p99: %.2f ms idle (%d requests), %.2f ms under abuse (%d requests)" %
          (idle_p99, len(idle_times), busy_p99, len(busy_times)), flush=True)
    bound(round(busy_p99 / idle_p99, 2), 2.0, "the normal client's p99 under abuse over its p99 idle")
    bound(server.peak_rss_kib() // 1024, MOST_RSS_KIB // 1024, "the server's peak RSS through the abuse, MB")

    # Makes that are taken, as large as the budget lets them be: the workers
    # all drawing at once, and the queue full.
    accepted = dict(HEAVIEST, key=False)
    start = time.monotonic()
    results_made = []
    threads = [threading.Thread(target=lambda i=i: results_made.append(
        (exchange(port, post_json("/api/pdf", dict(accepted, seed=i)), "127.0.0.%d" % (3 + i % 5)) or [None])[0]))
        for i in range(140)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    counts = collections.Counter(results_made)
    # 422: a search that the busy server slowed past what its budget left it.
    check(set(counts) <= {200, 422, 503} and 200 in counts,
          "140 makes of 100 sheets of 150 words at once: %s in %.1f s" % (counts, time.monotonic() - start))
    bound(server.peak_rss_kib() // 1024, MOST_RSS_KIB // 1024, "the server's peak RSS with every worker drawing, MB")


# ---- stopping -----------------------------------------------------------------

def stopping():
    server = Server("-q")
    kept = connect(server.port)
    kept.sendall(request_bytes("GET", "/", headers=(("Accept-Encoding", BROWSER),)))
    Reader(kept).answer()
    took, status = server.stop()
    check(status == 0, "SIGTERM ends an idle server with status 0")
    bound(round(took * 1000, 1), 100, "SIGTERM to the end of an idle server with a kept connection open, ms")
    kept.close()

    server = Server("-q")
    busy = connect(server.port)
    busy.sendall(post_json("/api/pdf", dict(HEAVIEST, key=False, count=60)))
    time.sleep(0.2)  # the make is under way
    start = time.monotonic()
    server.process.send_signal(signal.SIGTERM)
    time.sleep(0.05)
    try:
        connect(server.port, timeout=1).close()
        refused = False
    except OSError:
        refused = True
    a = Reader(busy).answer()
    status = server.process.wait(timeout=10)
    check(refused, "after SIGTERM no new connection is taken")
    check(a is not None and a[0] == 200 and a[1].get("connection") == "close" and status == 0,
          "the make in flight is answered (%s) and the server ends with %s, %.2f s after the signal" %
          (a[0] if a else "closed", status, time.monotonic() - start))
    busy.close()


def access_lines(server):
    line = re.compile(r"^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ (\S+) (\S+) (\d{3}) (\d+) ms$")
    lines = list(server.log)
    bad = [l for l in lines if not line.match(l)]
    statuses = {line.match(l).group(3) for l in lines if line.match(l)}
    check(lines and not bad, "%d access lines, each time, method, path, status, milliseconds%s" %
          (len(lines), "" if not bad else "; not so: %r" % bad[:3]))
    check({"200", "400", "404", "408", "413", "431"} <= statuses, "the access lines hold the statuses %s" %
          sorted(statuses))
    quiet = Server("-q")
    exchange(quiet.port, request_bytes("GET", "/"))
    quiet.stop()
    check(quiet.log == [], "--quiet writes no access line")


def main():
    started = time.monotonic()
    server = Server()
    try:
        keep_alive_and_codings(server)
        limits(server)
        slowly = threading.Thread(target=slow_and_idle, args=(server,))
        slowly.start()
        per_address_cap(server)
        slowly.join()
        queue()
        abuse(server)
    finally:
        took, status = server.stop()
    access_lines(server)
    stopping()
    print("%d failed, in %.0f s" % (len(failures), time.monotonic() - started))
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()

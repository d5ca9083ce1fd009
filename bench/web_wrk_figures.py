#!/usr/bin/env python3
"""Reads a wrk --latency report on standard input and prints one line:
requests per second, p50, p99, the bytes of an answer as they went over
the wire (header and compressed body), and the errors (answers other than
2xx and socket errors). With --compare A B, prints B's p99 over A's."""
import re
import sys


def figures(text):
    def ms(label):
        m = re.search(r"^\s+%s\s+([\d.]+)(us|ms|s)\s*$" % re.escape(label), text, re.M)
        if not m:
            return float("nan")
        return float(m.group(1)) * {"us": 0.001, "ms": 1.0, "s": 1000.0}[m.group(2)]

    rate = re.search(r"Requests/sec:\s+([\d.]+)", text)
    transfer = re.search(r"Transfer/sec:\s+([\d.]+)([KMG]?B)", text)
    total = re.search(r"(\d+) requests in", text)
    non2xx = re.search(r"Non-2xx or 3xx responses:\s+(\d+)", text)
    sockets = re.search(r"Socket errors: connect (\d+), read (\d+), write (\d+), timeout (\d+)", text)
    errors = (int(non2xx.group(1)) if non2xx else 0) + (sum(map(int, sockets.groups())) if sockets else 0)
    per_second = float(rate.group(1)) if rate else 0.0
    bytes_per_second = (float(transfer.group(1)) * {"B": 1, "KB": 1024, "MB": 1024 ** 2, "GB": 1024 ** 3}[transfer.group(2)]
                        if transfer else 0.0)
    return {
        "rate": per_second,
        "requests": int(total.group(1)) if total else 0,
        "p50": ms("50%"),
        "p99": ms("99%"),
        "bytes": bytes_per_second / per_second if per_second else float("nan"),
        "errors": errors,
    }


if sys.argv[1] == "--compare":
    a, b = (figures(open(path).read()) for path in sys.argv[2:4])
    print("p99: %.2f ms, then %.2f ms: %.2f times" % (a["p99"], b["p99"], b["p99"] / a["p99"]))
else:
    f = figures(sys.stdin.read())
    print("%-12s %8.0f requests/s  %7d requests  p50 %7.2f ms  p99 %7.2f ms  %8.0f bytes an answer  errors %d" %
          (sys.argv[1], f["rate"], f["requests"], f["p50"], f["p99"], f["bytes"], f["errors"]))

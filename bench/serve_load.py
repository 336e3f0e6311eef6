#!/usr/bin/python3
"""Many users of the report server at once: SESSIONS threads, each with a login of its own, ask for
the period summaries (收发存汇总表, 收发存日报表, 存货收发汇总表) as records, ROUNDS times each.
Prints the median and 95th-percentile latency per report and the server's peak memory (VmHWM).

Usage: bench/serve_load.py CONNECTION-STRING [SESSIONS [ROUNDS]]
       (TALLOW_CLI names the runner, build/app/cli/tallow-report by default; the book must be current,
       `tallow-report upgrade`; a user "bench" is added and removed)
"""
import http.cookiejar
import os
import re
import signal
import statistics
import subprocess
import sys
import threading
import time
import urllib.parse
import urllib.request

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "web"))
import tallowserve  # noqa: E402  (the server as a child process, shared with the browser check)

CLI = os.environ.get("TALLOW_CLI", os.path.join(os.path.dirname(__file__), "..", "build", "app", "cli",
                                                "tallow-report"))
CONNECTION = sys.argv[1]
SESSIONS = int(sys.argv[2]) if len(sys.argv) > 2 else 50
ROUNDS = int(sys.argv[3]) if len(sys.argv) > 3 else 3
REPORTS = {
    "inOutSum": "DTPicker1=2026-11-15",
    "inOutDaily": "DTPicker1=2026-11-15",
    "goodsInOutSum": "txt(0)=2026&txt(1)=11&txt(2)=2026&txt(3)=11",
}


def peak_kib(pid):
    with open(f"/proc/{pid}/status") as f:
        return int(re.search(r"VmHWM:\s+(\d+)", f.read()).group(1))


def user(base, results, errors):
    jar = http.cookiejar.CookieJar()
    opener = urllib.request.build_opener(urllib.request.HTTPCookieProcessor(jar))
    form = opener.open(base + "/login").read().decode()
    csrf = re.search(r'name="csrf" value="([0-9a-f]+)"', form).group(1)
    opener.open(base + "/login", urllib.parse.urlencode(
        {"user": "bench", "password": "bench password", "csrf": csrf}).encode()).read()
    for _ in range(ROUNDS):
        for report, criteria in REPORTS.items():
            began = time.monotonic()
            try:
                body = opener.open(f"{base}/report/{report}/run?{criteria}&format=jsonl", timeout=600).read()
                if not body.startswith(b'{"columns"'):
                    errors.append(report)
            except OSError as e:
                errors.append(f"{report}: {e}")
            results.setdefault(report, []).append(time.monotonic() - began)


def main():
    subprocess.run([CLI, "user", "remove", "bench", "--connection", CONNECTION], capture_output=True)
    subprocess.run([CLI, "user", "add", "bench", "--id", "1", "--connection", CONNECTION],
                   input=b"bench password\n", check=True)
    server, base = tallowserve.start(CLI, ["--connection", CONNECTION])
    try:
        results, errors = {}, []
        threads = [threading.Thread(target=user, args=(base, results, errors)) for _ in range(SESSIONS)]
        began = time.monotonic()
        for t in threads:
            t.start()
        for t in threads:
            t.join()
        wall = time.monotonic() - began
        peak = peak_kib(server.pid)
    finally:
        server.send_signal(signal.SIGTERM)
        server.wait(timeout=60)
        subprocess.run([CLI, "user", "remove", "bench", "--connection", CONNECTION], capture_output=True)
    print(f"{SESSIONS} sessions × {ROUNDS} rounds in {wall:.1f} s; server peak memory {peak / 1024:.0f} MiB;"
          f" {len(errors)} errors")
    for report, times in results.items():
        times.sort()
        p95 = times[max(0, int(len(times) * 0.95) - 1)]
        print(f"  {report:14} median {statistics.median(times) * 1000:7.0f} ms   p95 {p95 * 1000:7.0f} ms"
              f"   ({len(times)} runs)")
    if errors:
        print("  errors:", errors[:5])
        sys.exit(1)


main()

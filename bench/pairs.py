#!/usr/bin/env python3
"""Runs pairs of commands (the bare SQL and the runner) in interleaved rounds and prints, for each
pair, the median CPU time (user + system) and wall time of both and their ratio.

    bench/pairs.py RUNS NAME BARE RUNNER [NAME BARE RUNNER ...]

This machine's speed drifts by a third over minutes. Running the two commands of a pair one after the
other, in both orders, round after round, puts both in the same spell; the median of the per-round
ratios is what the table shows, beside the medians of each command's own times.
"""
import os
import shlex
import statistics
import subprocess
import sys
import time


def run(cmd):
    start = time.perf_counter()
    child = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    _, status, usage = os.wait4(child.pid, 0)
    wall = time.perf_counter() - start
    if status != 0:
        sys.exit(f"failed ({status}): {shlex.join(cmd)}\n{child.stderr.read().decode(errors='replace')}")
    return usage.ru_utime + usage.ru_stime, wall


def main():
    if len(sys.argv) < 5 or (len(sys.argv) - 2) % 3:
        sys.exit(__doc__)
    runs = int(sys.argv[1])
    pairs = [(sys.argv[i], shlex.split(sys.argv[i + 1]), shlex.split(sys.argv[i + 2]))
             for i in range(2, len(sys.argv), 3)]
    print(f"| report | bare SQL (CPU) | runner (CPU) | ratio (CPU) | ratio (wall) |")
    print(f"|---|---|---|---|---|")
    for name, bare, runner in pairs:
        run(bare), run(runner)  # warm the page cache
        times = {"bare": [], "runner": []}
        for round in range(runs):
            order = (("bare", bare), ("runner", runner))
            for key, cmd in order if round % 2 == 0 else reversed(order):
                times[key].append(run(cmd))
        cpu = [times[k] for k in ("bare", "runner")]
        cpu_ratio = statistics.median(r[0] / b[0] for b, r in zip(*cpu))
        wall_ratio = statistics.median(r[1] / b[1] for b, r in zip(*cpu))
        median = lambda k: statistics.median(t[0] for t in times[k]) * 1000
        print(f"| {name} | {median('bare'):.1f} ms | {median('runner'):.1f} ms | {cpu_ratio:.2f} | {wall_ratio:.2f} |",
              flush=True)


main()

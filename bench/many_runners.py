#!/usr/bin/env python3
"""Many runners at once on one server book: each of RUNNERS processes runs the period summaries and
the agings ROUNDS times (in its own order), as one runner alone does first. Prints, per report, the
median and 95th percentile wall time alone and with the others, and their ratios.

    bench/many_runners.py CONNECTION-STRING [RUNNERS [ROUNDS]]

Run it once against the server and once through pgbouncer (transaction pooling) to compare.
Goal: the 95th percentile with twenty runners within twice one runner alone, on an idle server with
as many cores as the runners need.
"""
import os
import statistics
import subprocess
import sys
import threading
import time

CLI = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "build", "app", "cli", "tallow-report")
REPORTS = [
    ("收发存汇总表, a month", ["inOutSum", "--set", "DTPicker1=2026-11-15"]),
    ("收发存日报表, a day", ["inOutDaily", "--set", "DTPicker1=2026-11-15"]),
    ("存货收发汇总表, a month",
     ["goodsInOutSum", "--set", "txt(0)=2026", "--set", "txt(1)=11", "--set", "txt(2)=2026", "--set", "txt(3)=11"]),
    ("应收款账龄分析表", ["moneyAge", "--set", "DTPicker1=2026-11-30"]),
    ("应付款账龄分析表", ["suppMoneyAge", "--set", "DTPicker1=2026-11-30"]),
]


def run(env, args):
    start = time.perf_counter()
    done = subprocess.run([CLI, "run"] + args + ["--format", "tsv", "--output", "/dev/null"], env=env,
                          stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    if done.returncode != 0:
        sys.exit(f"failed: {' '.join(args)}\n{done.stderr.decode(errors='replace')}")
    return time.perf_counter() - start


def runner(env, rounds, offset, times):
    for round in range(rounds):
        for i in range(len(REPORTS)):
            name, args = REPORTS[(i + offset + round) % len(REPORTS)]
            times.setdefault(name, []).append(run(env, args))


def p95(values):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(round(0.95 * (len(ordered) - 1))))]


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    env = dict(os.environ, TALLOW_CONNECTION=sys.argv[1])
    runners = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 3
    for _, args in REPORTS:  # month ends made, caches warm
        run(env, args)
    alone = {}
    runner(env, rounds, 0, alone)
    together = [{} for _ in range(runners)]
    threads = [threading.Thread(target=runner, args=(env, rounds, n, together[n])) for n in range(runners)]
    start = time.perf_counter()
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    elapsed = time.perf_counter() - start
    print(f"| report | alone: median / p95 | {runners} at once: median / p95 | ratio of p95 |")
    print("|---|---|---|---|")
    for name, _ in REPORTS:
        one = alone[name]
        many = [t for times in together for t in times[name]]
        print(f"| {name} | {statistics.median(one) * 1000:.0f} / {p95(one) * 1000:.0f} ms "
              f"| {statistics.median(many) * 1000:.0f} / {p95(many) * 1000:.0f} ms | {p95(many) / p95(one):.1f} |")
    print(f"\n{runners * rounds * len(REPORTS)} runs in {elapsed:.1f} s on {os.cpu_count()} cores")


if __name__ == "__main__":
    main()

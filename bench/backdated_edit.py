#!/usr/bin/env python3
"""What a back-dated correction costs the next report: 即时库存 (timeStock, per batch) run alone, and
run right after one line of the first bill of a month long past got another amount (the edit
itself not timed), in interleaved rounds. The run after the edit refreshes the month ends first.
Prints the median CPU (user + system) and wall time of both and the medians of the rounds' ratios
(on the server the wall time is what counts: the work is the server's).

    bench/backdated_edit.py RUNS MONTH BOOK
    BOOK: an SQLite file, or a connection string (Driver=PostgreSQL;Server=...;Port=...;Database=...)
    MONTH: yyyy-MM, the month of the bill whose line changes

Goal: the run after the edit within 1.5 times the run without it.
"""
import os
import shlex
import statistics
import subprocess
import sys
import time

CLI = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "build", "app", "cli", "tallow-report")


def timed(cmd, env):
    start = time.perf_counter()
    child = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=env)
    _, status, usage = os.wait4(child.pid, 0)
    wall = time.perf_counter() - start
    if status != 0:
        sys.exit(f"failed ({status}): {shlex.join(cmd)}\n{child.stderr.read().decode(errors='replace')}")
    return usage.ru_utime + usage.ru_stime, wall


class Book:
    def __init__(self, book):
        self.server = book.startswith("Driver=")
        self.env = dict(os.environ)
        if self.server:
            fields = dict(part.split("=", 1) for part in book.split(";") if "=" in part)
            self.psql = ["psql", "-h", fields["Server"], "-p", fields["Port"], "-U", fields.get("User ID", "postgres"),
                         "-d", fields["Database"], "-X", "-q", "-A", "-t", "-v", "ON_ERROR_STOP=1", "-c"]
            self.env["TALLOW_CONNECTION"] = book
            self.where = []
        else:
            import sqlite3
            self.db = sqlite3.connect(book, isolation_level=None)
            self.where = ["--database", book]

    def sql(self, text):
        if self.server:
            return subprocess.run(self.psql + [text], check=True, capture_output=True, text=True).stdout.strip()
        row = self.db.execute(text).fetchone()
        return "|".join(str(v) for v in row) if row else ""


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    runs, month, book = int(sys.argv[1]), sys.argv[2], Book(sys.argv[3])
    line = book.sql("select e.finterid, e.fentryid from tblStockBillEntry e join tblStockBill h on "
                    f"h.finterid = e.finterid where h.fdate >= '{month}-01' and h.fdate <= '{month}-31' "
                    "order by h.fdate, e.finterid, e.fentryid limit 1")
    if not line:
        sys.exit(f"no bill in {month}")
    bill, entry = line.split("|")
    report = [CLI, "run", "timeStock", "--set", "chkBatch=1", "--format", "tsv", "--output", "/dev/null"] + book.where
    timed(report, book.env)  # the month ends made, the page cache warm
    alone, edited, ratios = [], [], []
    for round in range(runs):
        # One cent more, then one cent less: the book ends as it began.
        step = "+ 0.01" if round % 2 == 0 else "- 0.01"
        pair = []
        for with_edit in ([False, True] if round % 2 == 0 else [True, False]):
            if with_edit:
                book.sql(f"update tblStockBillEntry set famount = famount {step} "
                         f"where finterid = {bill} and fentryid = {entry}")
            cpu, wall = timed(report, book.env)
            (edited if with_edit else alone).append((cpu, wall))
            pair.append((with_edit, (cpu, wall)))
        times = dict(pair)
        ratios.append((times[True][0] / times[False][0], times[True][1] / times[False][1]))
    med = lambda xs, i: statistics.median(x[i] for x in xs)
    print(f"| book | run alone (CPU / wall) | after the edit (CPU / wall) | ratio (CPU / wall) |")
    print(f"|---|---|---|---|")
    print(f"| {'server' if book.server else os.path.basename(sys.argv[3])}, edit in {month} "
          f"| {med(alone, 0) * 1000:.0f} / {med(alone, 1) * 1000:.0f} ms "
          f"| {med(edited, 0) * 1000:.0f} / {med(edited, 1) * 1000:.0f} ms "
          f"| {med(ratios, 0):.2f} / {med(ratios, 1):.2f} |")


if __name__ == "__main__":
    main()

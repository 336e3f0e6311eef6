#!/usr/bin/env bash
# The period summaries side by side with their bare SQL in the sqlite3 shell, in interleaved rounds:
# bench/every_form.sh for five of its forms.
#   bench/period_summaries.sh [DB]   (made with: tallow-report demo create DB --scale 65 --until 2026-12-12)
exec "$(dirname "$0")/every_form.sh" "${1:-/tmp/tallow_bench_million.db}" inOutSum inOutDaily goodsInOutSum timeStock notice

#!/usr/bin/env bash
# Every report form of bench/reports.sh run by the runner (fill and TSV output included) side by side
# with its bare SQL in the sqlite3 shell, in interleaved rounds (bench/pairs.py). The bare SQL is the
# report's statement, the last one the runner executes (the session's and month-end checks come
# first), with its values in, as TALLOW_TRACE_SQL=2 prints it.
#   bench/every_form.sh [DB] [FORM ...]   (made with: tallow-report demo create DB --scale 8 --until 2026-12-12)
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/side_by_side.inc.sh "$@"
shift || true
only=" $* "
pairs=()
form() {
  local name=$1
  shift
  [ "$only" = "  " ] || [[ "$only" == *" $name "* ]] || return 0
  TALLOW_TRACE_SQL=2 "$cli" run "${name%%.*}" "$@" --format tsv --output /dev/null 2>&1 >/dev/null |
    tail -n 1 | sed -E 's/^\[sql [0-9.]+ ms\] //; s/$/;/' >"$work/$name.sql"
  pairs+=("$name" "sqlite3 $db -init $work/$name.sql .quit"
    "$cli run ${name%%.*} $* --format tsv --output /dev/null")
}
source bench/forms.inc.sh
each_form
python3 bench/pairs.py "${RUNS:-15}" "${pairs[@]}"

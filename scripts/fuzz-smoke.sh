#!/usr/bin/env bash
# Builds every fuzz harness with libFuzzer and runs each for a few seconds on its
# corpus: a harness that no longer builds or links, or that finds a fault at
# once, fails the run. CI runs this; tests/fuzz/fuzz.sh fuzzes one harness for longer.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
for harness in template conditiontext connectionstring numberformat inifile dialect; do
  echo "== fuzz $harness (${seconds} s)"
  bash tests/fuzz/fuzz.sh "$harness" "$seconds" >"/tmp/tallow-fuzz-$harness.log" 2>&1 || {
    tail -n 40 "/tmp/tallow-fuzz-$harness.log"
    echo "fuzz harness $harness failed (log: /tmp/tallow-fuzz-$harness.log)" >&2
    exit 1
  }
  grep -E "^Done|stat::number_of_executed_units|cov:" "/tmp/tallow-fuzz-$harness.log" | tail -n 1
done

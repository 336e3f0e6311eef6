# Shared by the side-by-side benchmarks (sourced from the project root): the
# demo book given as the first argument, the runner, a work folder removed at
# the end, and the runner's connection to the book.
db=${1:-/tmp/tallow_bench_million.db}
cli=$PWD/build/app/cli/tallow-report
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export TALLOW_CONNECTION="Driver=SQLite;Database=$db"

# Sourced by test.sh and sanitize.sh: starts a throw-away PostgreSQL server on a
# local socket for the PostgreSQL tests, exports TALLOW_PG, and stops it on
# exit. Where no server can be started the PostgreSQL tests skip, saying so.
# A TALLOW_PG already set is used as it is.
if [ -z "${TALLOW_PG:-}" ]; then
  _tallow_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
  _tallow_pgdir=$(mktemp -d /tmp/tallow-pg.XXXXXX)
  chmod 755 "$_tallow_pgdir"
  trap 'bash "$_tallow_root/scripts/pgtest.sh" stop "$_tallow_pgdir/srv"; rm -rf "$_tallow_pgdir"' EXIT
  eval "$(bash "$_tallow_root/scripts/pgtest.sh" start "$_tallow_pgdir/srv" || true)"
  if [ -z "${TALLOW_PG:-}" ]; then
    echo "PostgreSQL server could not be started (see $_tallow_pgdir/srv/*.log): the PostgreSQL tests will skip." >&2
  fi
fi

#!/usr/bin/env bash
# Starts a throw-away PostgreSQL server on a local socket for the tests, with a
# hot standby beside it (streaming replication, one port up), and prints the
# variables that point the tests at them (TALLOW_PG, TALLOW_PG_STANDBY):
#   eval "$(scripts/pgtest.sh start DIR)"   ...   scripts/pgtest.sh stop DIR
# Nothing listens on the network; the server's files live in DIR.
set -euo pipefail
cmd=${1:?start or stop}
dir=${2:?a folder for the server}
pgbin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
port=55432
as_postgres() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}
case "$cmd" in
  start)
    [ -x "$pgbin/initdb" ] || { echo "echo 'PostgreSQL server programs not found' >&2"; exit 0; }
    mkdir -p "$dir"
    [ "$(id -u)" -eq 0 ] && chown postgres "$dir"
    as_postgres "$pgbin/initdb" -D "$dir/data" -E UTF8 --locale=C.UTF-8 --auth=trust -U postgres >"$dir/initdb.log" 2>&1
    as_postgres "$pgbin/pg_ctl" -D "$dir/data" -l "$dir/log" -w \
      -o "-k $dir -p $port -c listen_addresses='' -c fsync=off" start >"$dir/start.log" 2>&1
    echo "export TALLOW_PG='Driver=PostgreSQL;Server=$dir;Port=$port;Database=postgres;User ID=postgres'"
    # The standby: a base backup of the primary that follows it (-R), read-only (hot_standby).
    # Where it cannot be made the standby tests skip, saying so.
    if as_postgres "$pgbin/pg_basebackup" -h "$dir" -p "$port" -U postgres -D "$dir/standby" -R -X stream -c fast \
         >"$dir/basebackup.log" 2>&1 &&
       as_postgres "$pgbin/pg_ctl" -D "$dir/standby" -l "$dir/standby.log" -w \
         -o "-k $dir -p $((port + 1)) -c listen_addresses='' -c hot_standby=on -c fsync=off" start \
         >"$dir/standby-start.log" 2>&1; then
      echo "export TALLOW_PG_STANDBY='Driver=PostgreSQL;Server=$dir;Port=$((port + 1));Database=postgres;User ID=postgres'"
    fi
    ;;
  stop)
    [ -d "$dir/standby" ] && as_postgres "$pgbin/pg_ctl" -D "$dir/standby" -m fast stop >/dev/null 2>&1 || true
    [ -d "$dir/data" ] && as_postgres "$pgbin/pg_ctl" -D "$dir/data" -m fast stop >/dev/null 2>&1 || true
    ;;
esac

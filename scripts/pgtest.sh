#!/usr/bin/env bash
# Starts a throw-away PostgreSQL server on a local socket for the tests, with a
# hot standby beside it (streaming replication, one port up) and pgbouncer in
# front of it in transaction pooling (one server connection for every client),
# and prints the variables that point the tests at them (TALLOW_PG,
# TALLOW_PG_STANDBY, TALLOW_PG_BOUNCER):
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
    # pgbouncer: clients take turns on one server connection, a transaction at a time.
    pgbouncer=$(command -v pgbouncer || echo /usr/sbin/pgbouncer)
    if [ -x "$pgbouncer" ]; then
      printf '"postgres" ""\n' >"$dir/userlist.txt"
      cat >"$dir/pgbouncer.ini" <<INI
[databases]
* = host=$dir port=$port
[pgbouncer]
listen_addr =
listen_port = $((port + 9))
unix_socket_dir = $dir
auth_type = trust
auth_file = $dir/userlist.txt
pool_mode = transaction
default_pool_size = 1
max_client_conn = 200
pidfile = $dir/pgbouncer.pid
logfile = $dir/pgbouncer.log
ignore_startup_parameters = extra_float_digits,options
INI
      [ "$(id -u)" -eq 0 ] && chown postgres "$dir/pgbouncer.ini" "$dir/userlist.txt"
      if as_postgres "$pgbouncer" -d "$dir/pgbouncer.ini" >"$dir/pgbouncer-start.log" 2>&1; then
        echo "export TALLOW_PG_BOUNCER='Driver=PostgreSQL;Server=$dir;Port=$((port + 9));Database=postgres;User ID=postgres'"
      fi
    fi
    ;;
  stop)
    [ -f "$dir/pgbouncer.pid" ] && kill "$(cat "$dir/pgbouncer.pid")" 2>/dev/null || true
    [ -d "$dir/standby" ] && as_postgres "$pgbin/pg_ctl" -D "$dir/standby" -m fast stop >/dev/null 2>&1 || true
    [ -d "$dir/data" ] && as_postgres "$pgbin/pg_ctl" -D "$dir/data" -m fast stop >/dev/null 2>&1 || true
    ;;
esac

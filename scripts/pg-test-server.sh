#!/usr/bin/env bash
# Starts or stops a throw-away PostgreSQL cluster on loopback for the tests.
#   pg-test-server.sh start DIR PORT   prints the URL to use as TARVELO_TEST_PG
#   pg-test-server.sh restart DIR   (as a server restart ends every session)
#   pg-test-server.sh stop DIR
set -euo pipefail
action="$1"; dir="$2"; port="${3:-55432}"
bindir="$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)"
as_pg() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}
case "$action" in
  start)
    mkdir -p "$dir"
    if [ "$(id -u)" -eq 0 ]; then chown postgres:postgres "$dir"; fi
    if ! as_pg "$bindir/initdb" -D "$dir/data" -A trust -U postgres -E UTF8 --locale=C.UTF-8 >"$dir/initdb.log" 2>&1; then
      cat "$dir/initdb.log" >&2; exit 1
    fi
    # Shared buffers of 16 MB, not the default 128: every clone and drop of a
    # test's database, and every checkpoint they ask for, walks all the
    # buffers, and a test's rows fit many times over. The server took about
    # a tenth less time over the service tests that way.
    # The port may be held for a while by another program, or by a client's
    # own end of a connection (the ports a machine hands out to clients
    # include these): the next free one of a few is taken instead.
    for try in $(seq 0 19); do
      p=$((port + try))
      rm -f "$dir/server.log"
      if as_pg "$bindir/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w start \
        -o "-p $p -k $dir -c listen_addresses=127.0.0.1 -c fsync=off -c synchronous_commit=off -c full_page_writes=off -c max_connections=300 -c shared_buffers=16MB" >"$dir/pg_ctl.log" 2>&1; then
        # Only the URL goes to standard output: callers capture it.
        echo "postgresql://postgres@127.0.0.1:$p/postgres"
        exit 0
      fi
      grep -q "Address already in use" "$dir/server.log" 2>/dev/null || break
    done
    cat "$dir/pg_ctl.log" "$dir/server.log" >&2 2>/dev/null; exit 1
    ;;
  restart)
    as_pg "$bindir/pg_ctl" -D "$dir/data" -m fast -w restart >/dev/null 2>&1
    ;;
  stop)
    as_pg "$bindir/pg_ctl" -D "$dir/data" -m immediate stop >/dev/null 2>&1 || true
    rm -rf "$dir"
    ;;
esac

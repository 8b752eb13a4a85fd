#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zadacha 2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# serve-site.sh FOLDER PORT
# Serves the built web page (FOLDER, e.g. build-web/site) on 127.0.0.1:PORT
# with Debian's nginx and the project's configuration (web/host/zadacha2.conf),
# in the foreground until Ctrl+C: what `./run web` runs, and what the browser
# tests and the bench start and end. nginx runs as the user who starts it
# (under root, its worker as a user who can read the site); its
# configuration, pid file and temporary files are in a private folder
# that goes when it ends. URN_WEB_LOG_DIR, if set, is where the access log
# goes (one line per answer: path, status, coding, bytes), else there is none.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
fail() {
    echo "serve-site: $*" >&2
    exit 2
}

[[ $# -eq 2 ]] || fail "usage: serve-site.sh FOLDER PORT"
folder=$1
port=$2
[[ -f $folder/index.html ]] || fail "no web page in $folder: build it with cmake --preset web && cmake --build --preset web"
# Its real path: the configuration follows no symbolic link on the way.
folder=$(cd "$folder" && pwd -P)
[[ $port =~ ^[0-9]{1,5}$ ]] && ((10#$port >= 1 && 10#$port <= 65535)) \
    || fail "the port must be a number from 1 to 65535, not \"$port\""
port=$((10#$port))
((port >= 1024 || $(id -u) == 0)) || fail "port $port is below 1024, which only root may use: choose another"
# Taken: another program listens there, or only holds it (bound, not
# listening), which a connection would not show. Node binds it as nginx will.
node=$(command -v node || echo /usr/bin/node)
[[ -x $node ]] || fail "node is missing: it is in debian-packages.txt (./run web installs it)"
if ! "$node" -e 'const probe = require("node:net").createServer();
probe.once("error", () => process.exit(1));
probe.listen(Number(process.argv[1]), "127.0.0.1", () => probe.close());' "$port"; then
    fail "port $port on 127.0.0.1 is taken by another program: choose another (URN_WEB_PORT=8080 ./run web)"
fi
nginx=$(command -v nginx || echo /usr/sbin/nginx)
[[ -x $nginx ]] || fail "nginx is missing: it is in debian-packages.txt (./run web installs it)"

# Started by root, nginx's worker would run as root (or as "nobody", who may
# not read the folder): it runs as the first user other than root who can
# read every file of the site: the folder's owner, the user sudo was called
# by, www-data, nobody. None can: root, and a line that says so.
user_line=""
if (($(id -u) == 0)); then
    worker=""
    for candidate in "$(stat -c %U "$folder")" "${SUDO_USER:-}" www-data nobody; do
        [[ -n $candidate && $candidate != root ]] && id -u "$candidate" >/dev/null 2>&1 || continue
        if runuser -u "$candidate" -- test -r "$folder/index.html" \
            && [[ -z $(runuser -u "$candidate" -- find "$folder" \( ! -readable -o -type d ! -executable \) -print -quit 2>&1) ]]; then
            worker=$candidate
            break
        fi
    done
    if [[ -n $worker ]]; then
        user_line="user $worker $(id -gn "$worker");"
    else
        echo "serve-site: no user but root can read $folder (chmod -R a+rX it): nginx's worker runs as root" >&2
        user_line="user root $(id -gn root);"
    fi
fi

private=$(mktemp -d -t zadacha2-web.XXXXXX)
trap 'rm -rf "$private"' EXIT
# The worker goes into it for its temporary files.
chmod 711 "$private"
mkdir "$private/snippets"
cp "$root/web/host/zadacha2.conf" "$root/web/host/zadacha2-headers.conf" "$private/snippets/"

access_log="access_log off;"
[[ -n ${URN_WEB_LOG_DIR:-} ]] \
    && access_log="access_log \"$URN_WEB_LOG_DIR/access.log\" answers;"

# One client (on 127.0.0.1, every client is the same one) may hold 64
# answers at a time, and has 15 s to send its request's headers:
# connections that never finish them are closed and their places given
# back. Chromium closes a connection it opened ahead and left unused after
# 10 s: a shorter wait could close one under it as it sends its request.
cat >"$private/nginx.conf" <<EOF
$user_line
daemon off;
worker_processes 1;
pid "$private/nginx.pid";
error_log stderr error;
events {
    worker_connections 4096;
}
http {
    client_body_temp_path "$private/body";
    proxy_temp_path "$private/proxy";
    fastcgi_temp_path "$private/fastcgi";
    uwsgi_temp_path "$private/uwsgi";
    scgi_temp_path "$private/scgi";
    log_format answers '\$request_uri \$status \$sent_http_content_encoding \$body_bytes_sent';
    $access_log
    log_not_found off;
    sendfile on;
    client_header_timeout 15s;
    client_body_timeout 15s;
    send_timeout 10s;
    keepalive_timeout 15s;
    reset_timedout_connection on;
    limit_conn_zone \$binary_remote_addr zone=clients:1m;
    server {
        listen 127.0.0.1:$port;
        root "$folder";
        index index.html;
        limit_conn clients 64;
        include snippets/zadacha2-headers.conf;
        location / {
            include snippets/zadacha2.conf;
        }
    }
}
EOF

echo "The exercise is served at http://127.0.0.1:$port/ (Ctrl+C ends it)"
# In the background, so that the private folder is removed when nginx ends;
# an end asked of this script is passed on to nginx.
"$nginx" -p "$private/" -c "$private/nginx.conf" -e stderr &
server=$!
trap 'kill -TERM "$server" 2>/dev/null || true' TERM INT HUP
status=0
wait "$server" || status=$?
# A signal interrupts the first wait; the second waits for nginx's end.
if kill -0 "$server" 2>/dev/null; then
    wait "$server" || status=$?
fi
exit "$status"

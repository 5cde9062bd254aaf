#!/usr/bin/env bash
# The full comparison's HTML page in a real browser (headless Chromium). The samples' page must
# have its header, a section per kind of its counts table and its hunks; a hostile module's page
# must show the markup and script its names and PL/SQL hold as text, run none of it and fetch
# nothing, which a loopback server that logs every request would see. The pages, their DOMs and
# screenshots are left in build/html-page/ to look at.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/ensure-packages.sh
ensure_packages chromium python3

cli=${TORVANE_LINUX_CLI:-build/src/cli/torvane-cli}
out=build/html-page
rm -rf "$out"
mkdir -p "$out/served"

# A browser that hangs fails the stage instead of holding it.
browse() {
  timeout 120 chromium --headless --no-sandbox --disable-gpu --no-first-run --disable-extensions \
    --user-data-dir="$out/profile" --virtual-time-budget=3000 "$@" 2>>"$out/chromium.log"
}

# full_page A B PAGE: writes the page of the full comparison of A with B, which must differ.
full_page() {
  local status=0
  "$cli" compare --full --format html "$1" "$2" --log "$3" --quiet || status=$?
  if [ "$status" -ne 1 ]; then
    echo "compare --full --format html $1 $2 exited $status, expected 1 (differences)" >&2
    exit 1
  fi
}

echo "-- The samples' page"
full_page samples/ORDERS.fmb samples/ORDERS_V2.fmb "$out/samples.html"
browse --dump-dom "file://$PWD/$out/samples.html" >"$out/samples.dom.html"
browse --hide-scrollbars --window-size=1280,1600 --screenshot="$out/samples.png" "file://$PWD/$out/samples.html" \
  >/dev/null
[ -s "$out/samples.png" ] || { echo "no screenshot of the samples' page" >&2; exit 1; }
python3 scripts/check-html-page.py "$out/samples.dom.html" --paths samples/ORDERS.fmb samples/ORDERS_V2.fmb \
  --min-kinds 10 --min-hunks 4 --shows "CHECK_ORDER" --shows "NULL"

echo "-- A hostile module's page"
# Its file names hold markup too.
hostile_a="$out/hostile_a<img src=\"fetched-by-path\" onerror=\"document.title='RAN'\">.fmb"
hostile_b="$out/hostile_b.fmb"
cp tests/fullcompare/fixtures/hostile_a.fmb "$hostile_a"
cp tests/fullcompare/fixtures/hostile_b.fmb "$hostile_b"
full_page "$hostile_a" "$hostile_b" "$out/served/hostile.html"
# Proves that the server sees what a page fetches.
echo '<!DOCTYPE html><img src="/fetched/control">' >"$out/served/control.html"

python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$out/served" >"$out/server.out" 2>"$out/requests.log" &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
port=
for _ in $(seq 50); do
  port=$(sed -n 's/^Serving HTTP on .* port \([0-9]*\) .*/\1/p' "$out/server.out")
  [ -n "$port" ] && break
  sleep 0.1
done
[ -n "$port" ] || { echo "the loopback server did not start" >&2; exit 1; }

browse --dump-dom "http://127.0.0.1:$port/control.html" >/dev/null
browse --dump-dom "http://127.0.0.1:$port/hostile.html" >"$out/hostile.dom.html"
browse --hide-scrollbars --window-size=1280,900 --screenshot="$out/hostile.png" "http://127.0.0.1:$port/hostile.html" \
  >/dev/null
kill "$server"
wait "$server" 2>/dev/null || true

requested=$(sed -n 's/^.*"GET \([^ ]*\) HTTP.*$/\1/p' "$out/requests.log" | sort -u)
if ! grep -qx /fetched/control <<<"$requested"; then
  echo "the loopback server saw no request of the control page: it cannot tell a fetch" >&2
  exit 1
fi
# Beside the two pages, only the browser's own request of an icon.
if grep -vx -e /control.html -e /fetched/control -e /hostile.html -e /favicon.ico <<<"$requested" >&2; then
  echo "the hostile module's page fetched the requests above" >&2
  exit 1
fi
python3 scripts/check-html-page.py "$out/hostile.dom.html" --paths "$hostile_a" "$hostile_b" --min-kinds 5 \
  --min-hunks 1 \
  --shows "</title><script>document.title='RAN'</script>" \
  --shows "A<img src=\"/fetched/img\" onerror=\"document.title='RAN'\">" \
  --shows "B<script>document.title='RAN'</script>" \
  --shows "I\"><svg onload=\"document.title='RAN'\">" \
  --shows '<link rel="stylesheet" href="/fetched/css"><style>@import url(/fetched/import);' \
  --shows '<meta http-equiv="refresh" content="0;url=/fetched/refresh">' \
  --shows "MESSAGE('</td></tr></table><script src=\"/fetched/script\"></script>');" \
  --shows '-- <iframe src="/fetched/frame"></iframe>'

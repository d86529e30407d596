#!/usr/bin/env bash
# usage: real-window.sh VELMORA
# Starts the game in a real window on a virtual screen, sees it draw the hospital, and asks it to quit as a window
# manager would: it must close within seconds, with status 0.
set -euo pipefail
game=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
"$root/scripts/install-packages" --tests >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/look.sh" <<'LOOK'
#!/usr/bin/env bash
set -euo pipefail
game=$1 work=$2
"$game" --data-dir "$work/data" >"$work/out.txt" 2>&1 &
pid=$!
if ! timeout 60 xdotool search --sync --onlyvisible --name '^Velmora$' >/dev/null; then
    echo "no window appeared" >&2
    kill -KILL "$pid" 2>/dev/null || true
    exit 1
fi
# Past the loading screen, the floor draws.
colours=0
for _ in $(seq 30); do
    sleep 1
    import -window root "$work/screen.png"
    colours=$(convert "$work/screen.png" -format '%k' info:)
    ((colours > 200)) && break
done
echo "the screen shows $colours colours"
((colours > 200)) || { echo "the window drew no picture" >&2; kill -KILL "$pid"; exit 1; }
kill -TERM "$pid"
status=0
timeout 20 tail --pid="$pid" -f /dev/null || { echo "the game did not quit when asked" >&2; kill -KILL "$pid"; exit 1; }
wait "$pid" || status=$?
cat "$work/out.txt"
exit "$status"
LOOK
chmod +x "$work/look.sh"
xvfb-run --auto-servernum --server-args='-screen 0 720x1280x24' "$work/look.sh" "$game" "$work"
echo "the window drew and quit cleanly"

#!/usr/bin/env bash
# The window on a real X server (Xvfb) closed from outside: asked to close
# as a window manager asks (WM_DELETE_WINDOW), or destroyed by another
# program. Either way the game ends cleanly, with exit code 0 and no X
# error, and keeps a setting changed in play (--switch) for the next start.
# Usage: closed_on_x.sh PLAYDESK X_CLIENT. Exits 77 (skipped) without Xvfb,
# xdotool or the X client.
bin="$1" client="$2"
[ -x "$client" ] || { echo "no X client: skipped"; exit 77; }
. "$(dirname "$0")/on_x.sh"
start_x 1024x768

failed=0
fail() { echo "$how on the $path path: $*"; failed=1; }
ended() { ! kill -0 "$game" 2>/dev/null; }

for run in "close surface" "close renderer" "destroy surface" "destroy renderer"; do
  read -r how path <<<"$run"
  data="$work/${how}_$path" trace="$work/${how}_$path.jsonl" err="$work/${how}_$path.err"
  PLAYDESK_PRESENT=$path "$bin" --frame 1024x768 --switch 2 --data "$data" --trace "$trace" 2>"$err" &
  game=$!
  if ! await 120 in_trace '"name":"Main_Screen"' "$trace" || ! await 60 window_shown; then
    fail "no title screen"; cat "$err"; kill "$game"; game=""; continue
  fi
  "$client" "$how" "$(game_window)"
  await 60 ended || fail "still running"
  wait "$game"
  code=$?
  game=""
  [ $code = 0 ] || fail "exit status $code"
  ! grep -q "X Error" "$err" || fail "$(cat "$err")"
  grep -q "SwitchAccess.2$" "$data/playdesk.store" 2>/dev/null || fail "--switch 2 was not kept"
done
exit $failed

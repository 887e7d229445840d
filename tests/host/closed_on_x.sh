#!/usr/bin/env bash
# The window on a real X server (Xvfb) closed from outside: asked to close
# as a window manager asks (WM_DELETE_WINDOW), or destroyed by another
# program. Either way the game ends cleanly, with exit code 0 and no X
# error, and keeps a setting changed in play (--switch) for the next start.
# Usage: closed_on_x.sh PLAYDESK X_CLIENT. Exits 77 (skipped) without Xvfb,
# xdotool or the X client.
bin="$1" client="$2"
. "$(dirname "$0")/on_x.sh"
need_client "$client"
start_x 1024x768

fail() { echo "$how on the $path path: $*"; failed=1; }
ended() { ! kill -0 "$game" 2>/dev/null; }

for run in "close surface" "close renderer" "destroy surface" "destroy renderer"; do
  read -r how path <<<"$run"
  start_game "${how}_$path" "$path" --switch 2 || { failed=1; continue; }
  "$client" "$how" "$(game_window)"
  await 60 ended || fail "still running"
  reap_game || fail "exit status $?"
  ! grep -q "X Error" "$err" || fail "$(cat "$err")"
  grep -q "SwitchAccess.2$" "$data/playdesk.store" 2>/dev/null || fail "--switch 2 was not kept"
done
exit $failed

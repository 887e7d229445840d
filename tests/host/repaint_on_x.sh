#!/usr/bin/env bash
# The window on a real X server (Xvfb), on both present paths: another
# window laid over the hub and taken away again leaves the hub as it was,
# drawn again, not the other window's pixels. The band covered is wood at
# the hub's foot that nothing on the hub moves over, so only the news that
# the window lost it can bring it back.
# Usage: repaint_on_x.sh PLAYDESK X_CLIENT. Exits 77 (skipped) without Xvfb,
# xdotool or the X client.
bin="$1" client="$2"
. "$(dirname "$0")/on_x.sh"
need_client "$client"
# As large as the frame: the window fills the screen, one pixel for one.
start_x 1024x768

band=(0 690 1024 78)
band_unchanged() { [ "$("$client" area "${band[@]}")" = "$1" ]; }

for path in surface renderer; do
  start_game "$path" "$path" || { failed=1; continue; }
  if ! click_until 512 234 btn_tap.mp3 "$trace" 60 || ! await 60 in_trace '"name":"Main_Level"' "$trace"; then
    fail "no hub"; cat "$err"; kill "$game"; game=""; continue
  fi
  # The Next arrow takes a click once the hub has grown in; the hub comes to rest after paging.
  click_until 935 170 btn_tap.mp3 "$trace" 60 || fail "the hub never came to rest"
  # The band as the hub shows it, read until two reads agree.
  before="" shown=""
  for _ in $(seq 100); do
    shown="$("$client" area "${band[@]}")"
    [ "$shown" = "$before" ] && break
    before="$shown"
    sleep 0.2
  done
  "$client" cover "${band[@]}" || fail "the cover never showed"
  await 30 band_unchanged "$before" || fail "the uncovered band was not drawn again"
  stop_game || fail "exit status $?"
done
exit $failed

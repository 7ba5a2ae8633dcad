#!/usr/bin/env bash
# Plays the real window with the mouse, through the privacy popup and level 1. Run it under Xvfb.
# The driver plays the same seed first, to say where things are.
set -euo pipefail
bin=$1
work=$(mktemp -d)
game=
trap '[ -z "$game" ] || kill -9 $game 2>/dev/null; rm -rf "$work"' EXIT

mapfile -t looks < <(printf '%s\n' 'wait 2' look enter 'wait 1' look solve 'wait 3' look sew 'wait 2' look |
  "$bin/skeinora-drive" --seed 1 --data-dir "$work/driver" 2>/dev/null | grep '^{"scene"')
# place LOOK MARK [N]: "x y" of the Nth button or spool that holds the mark.
place() { grep -oP "$2[^}]*\"x\":\K\d+,\"y\":\d+" <<<"${looks[$1]}" | sed -n "${3:-1}s/,\"y\":/ /p"; }

SDL_AUDIODRIVER=dummy "$bin/skeinora" --seed 1 --data-dir "$work/game" \
  --device <(echo '{"network": "lan", "locale": "en-US"}') 2>"$work/log" &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Skeinora$')

# hold SECONDS X Y
hold() { xdotool mousemove --window "$window" "$2" "$3" mousedown 1 sleep "$1" mouseup 1 sleep 0.3; }
# until_stored TEXT COMMAND: repeats the command, which must be harmless when early or late, until
# the preferences hold the text.
until_stored() {
  local deadline=$((SECONDS + 120))
  until grep -qF "$1" "$work/game/prefs.json" 2>/dev/null; do
    [ $SECONDS -lt $deadline ] || { echo "never stored: $1" && cat "$work/log" && exit 1; }
    "$2"
  done
}
accept() { hold 0.1 $(place 0 '"accept"'); }
play() {
  hold 0.1 $(place 1 '"slots"' 1)
  hold 0.1 $(place 1 '"slots"' 2)
  hold 4 $(place 2 '"slots"')
  hold 0.1 $(place 3 '"Next"')
  sleep 1.5
}
until_stored '"FirstPlay"' accept
until_stored '"PlayerPrebs_currentLevel": 1' play
grep -q '"Currency": "0.5-2"' "$work/game/prefs.json"

kill -TERM $game
wait $game
game=
# No ad server is running, and cross-promotion says so.
if grep -E '^(error|exception): ' "$work/log" | grep -vF '[nubo] Could not fetch queue'; then exit 1; fi

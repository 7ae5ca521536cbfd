#!/usr/bin/env bash
# Plays the first level of a fresh install in the real window, with real mouse events, and sees the game draw, keep the
# progress and exit cleanly. Needs a display: xvfb-run -a -s '-screen 0 1280x1024x24' scripts/play_in_window.sh
set -euo pipefail
build=${1:-build}
work=$(mktemp -d)
trap 'kill "${game:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy

fail() {
  echo "window test: $1" >&2
  exit 1
}

# The driver rehearses the same launch, to learn where things will be.
printf 'wait 1\nscreen\npress Accept\nwait 8\nscreen\n' | "$build/lexivo-drive" --data-dir "$work/rehearsal" >"$work/screens"

# point_at FILTER: moves the mouse to the middle of the first node that the jq filter selects.
point_at() {
  local x y
  read -r x y < <(jq -rs --argjson w "$WIDTH" --argjson h "$HEIGHT" "
    [.[].nodes[]? | select($1)][0].rect | [(.[0] + .[2] / 2) * \$w / 1080, (.[1] + .[3] / 2) * \$h / 1920]
    | map(round) | @tsv" "$work/screens")
  xdotool mousemove --window "$window" "$x" "$y" sleep 0.15
}

spell() {
  for ((i = 0; i < ${#1}; i++)); do
    point_at ".path | endswith(\"LetterBlock_${1:i:1}\")"
    [ "$i" != 0 ] || xdotool mousedown 1 sleep 0.15
  done
  xdotool mouseup 1 sleep 1
}

stored() {
  [ "$(sqlite3 -readonly "$work/data/prefs.db" "select value from prefs where key = '$1'" 2>/dev/null)" = "$2" ]
}

accept() {
  point_at '.text == "Accept"'
  xdotool click 1 sleep 0.5
}

play_level() {
  spell DOG
  spell GOD
}

# repeat_until KEY VALUE ACTION: a slow machine may not be ready for the first try.
repeat_until() {
  for _ in $(seq 20); do
    "$3"
    ! stored "$1" "$2" || return 0
  done
  fail "$1 never became $2"
}

"$build/lexivo" --data-dir "$work/data" &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Lexivo$') || fail "no window appeared"
xdotool windowfocus --sync "$window"
eval "$(xdotool getwindowgeometry --shell "$window")"

repeat_until IS_CCPA_ACCEPTED 1 accept
colours=$(import -window "$window" -depth 8 png:- | identify -format %k -)
[ "$colours" -gt 1000 ] || fail "the window shows only $colours colours"
repeat_until UNLOCK_LEVEL_INDEX 1 play_level

kill -TERM "$game"
wait "$game" || fail "the game did not exit cleanly"
"$build/lexivo" --data-dir "$work/data" --frames 30 || fail "the game did not run again"
echo "window test: the first level was played and kept"

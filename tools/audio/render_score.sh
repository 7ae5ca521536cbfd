#!/usr/bin/env bash
# Renders one ABC score to Ogg Vorbis and checks the result.
#
#   render_score.sh sound|music SCORE.abc SOUNDFONT OUTPUT.ogg
#
# A score states its level in a comment, "% loudness: -20" (dB RMS: of the loudest moment for a sound, of the
# whole for music). A sound also states how long it may ring, "% seconds: 0.5". Music gives its tempo in quarter notes.
set -euo pipefail
export LC_ALL=C

readonly kind=$1 score=$2 soundfont=$3 output=$4
readonly rate=44100 ticks_per_quarter=480
readonly peak_ceiling=-3 clipping_level=-1 loudness_tolerance=2 silence_level=-50
readonly shortest_loop_seconds=45 largest_seam_step=0.01

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "$score: error: $*" >&2
  exit 1
}
calc() { awk "BEGIN { printf \"%.10g\", ($1) }"; }
holds() { awk "BEGIN { exit !($1) }"; }

# The rest of the score's first line that starts with $1.
field() { sed -n "s|^$1 *||p" "$score" | head -n 1 | grep . || fail "no line starts with '$1'"; }

# The figure that sox calls $1 for file $2, after the effects that follow.
measure() {
  sox "$2" -n "${@:3}" stats -w 0.02 2>&1 | sed -n "s/^$1 *//p" | awk '{ print ($1 == "-inf" ? -200 : $1) }'
}
loudness() {
  if [[ $kind == music ]]; then measure 'RMS lev dB' "$1"; else measure 'RMS Pk dB' "$1"; fi
}

synthesise() {
  abc2midi "$score" -o "$work/score.mid" >"$work/log" || fail "$(cat "$work/log")"
  # The voices of a sound may end at different times; those of a loop may not.
  if [[ $kind == sound ]]; then sed -i '/quarter notes long/d' "$work/log"; fi
  if grep -E 'Error|Warning' "$work/log" >&2; then fail "the score is not well formed"; fi
  fluidsynth -niq -r $rate -g 0.5 -O float -F "$work/raw.wav" -o synth.chorus.active=0 \
    -o synth.reverb.room-size="$1" -o synth.reverb.level=0.8 -o synth.reverb.damp=0.4 \
    "$soundfont" "$work/score.mid" >"$work/log" 2>&1 || fail "$(cat "$work/log")"
  sox -V1 "$work/raw.wav" "$work/full.wav" highpass 40 gain -n -6
}

# Cuts the silence from both ends and lets the last note die away within the stated time.
shape_sound() {
  local seconds
  seconds=$(field '% seconds:')
  sox -V1 "$work/full.wav" "$work/shaped.wav" silence 1 1s -50d trim 0 "$seconds" \
    reverse silence 1 1s -60d fade h "$(calc "$seconds / 3")" reverse fade h 0.001
}

# Cuts at the last bar line and mixes what rings on past it into the start, so the end runs into the beginning.
shape_loop() {
  local meter tempo bar_ticks last_tick bars samples
  meter=$(field M:)
  tempo=$(field Q:1/4=)
  bar_ticks=$(calc "$meter * 4 * $ticks_per_quarter")
  last_tick=$(midi2abc -f "$work/score.mid" -midigram | awk 'NF == 6 && $2 > last { last = $2 } END { print last }')
  bars=$(calc "int($last_tick / $bar_ticks + 0.9)")
  samples=$(calc "int($bars * $bar_ticks / $ticks_per_quarter * 60 / $tempo * $rate)")
  sox -V1 "$work/full.wav" "$work/body.wav" trim 0 "${samples}s"
  sox -V1 "$work/full.wav" "$work/tail.wav" trim "${samples}s" reverse fade h 0.5 reverse
  sox -V1 -m -v 1 "$work/body.wav" -v 1 "$work/tail.wav" "$work/shaped.wav"
}

encode() {
  local wanted headroom
  wanted=$(calc "$target - ($(loudness "$work/shaped.wav"))")
  headroom=$(calc "$peak_ceiling - ($(measure 'Pk lev dB' "$work/shaped.wav"))")
  sox -V1 -D "$work/shaped.wav" -b 16 "$work/level.wav" gain "$(calc "$wanted < $headroom ? $wanted : $headroom")"
  oggenc --quiet --quality 5 --serial 1 -o "$work/clip.ogg" "$work/level.wav"
}

check_level() {
  local peak level
  peak=$(measure 'Pk lev dB' "$1")
  level=$(loudness "$1")
  holds "$peak < $clipping_level" || fail "peaks at $peak dB"
  holds "($level - ($target)) ^ 2 <= $loudness_tolerance ^ 2" || fail "reaches $level dB, not $target dB"
}

check_sound() {
  holds "$(measure 'Pk lev dB' "$1" trim 0 0.03) > $silence_level" || fail "starts with silence"
  holds "$(measure 'Pk lev dB' "$1" trim -0.002) < $silence_level" || fail "ends with a click"
}

check_loop() {
  local edge step
  holds "$(soxi -D "$1") >= $shortest_loop_seconds" || fail "is shorter than $shortest_loop_seconds seconds"
  for edge in '0 0.02' '-0.02'; do
    # shellcheck disable=SC2086
    holds "$(measure 'RMS lev dB' "$1" trim $edge) > $silence_level" || fail "has a gap where it loops"
  done
  step=$({ sox "$1" -t dat - trim -1s && sox "$1" -t dat - trim 0 1s; } |
    awk '!/^;/ { left = $2 - left; right = $3 - right } END { print sqrt(left ^ 2 + right ^ 2) }')
  holds "$step < $largest_seam_step" || fail "clicks where it loops (a step of $step)"
}

target=$(field '% loudness:')
if [[ $kind == music ]]; then
  synthesise 0.8
  shape_loop
  encode
  check_loop "$work/clip.ogg"
else
  synthesise 0.5
  shape_sound
  encode
  check_sound "$work/clip.ogg"
fi
check_level "$work/clip.ogg"
mv "$work/clip.ogg" "$output"

#!/usr/bin/env bash
# Makes the game's music loop and sound effects from nothing but synthesis with
# sox, encoded with oggenc (Debian packages sox and vorbis-tools). The OGG files
# are committed under assets/Audio/, so the build needs neither tool; run this
# after changing a sound. The output is the same on every run (-R, fixed serials).
#
# The music is 64 s long: 60 s of tune, then 4 s of its reverberation fading
# out. The game's music loop starts the clip again at 60 s on its second source
# while the first plays this tail out over the restart.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/assets/Audio"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

rate=44100
sx() { sox -R -G -q "$@"; }

# Frequency of a note name such as C4, F#3 or Bb5.
freq() {
  awk -v n="$1" 'BEGIN {
    split("C C# D D# E F F# G G# A A# B", names, " ")
    for (i = 1; i <= 12; i++) idx[names[i]] = i - 1
    idx["Db"] = 1; idx["Eb"] = 3; idx["Gb"] = 6; idx["Ab"] = 8; idx["Bb"] = 10
    name = substr(n, 1, length(n) - 1); octave = substr(n, length(n)) + 0
    semis = idx[name] + 12 * (octave + 1) - 69
    printf "%.3f", 440 * 2 ^ (semis / 12)
  }'
}

# note VOICE NAME SECONDS: one note (or R, a rest) as a file of exactly that
# length; each distinct note is made once. Prints the file name.
note() {
  local voice=$1 name=$2 len=$3 file="$work/$1-$2-$3.wav"
  if [ ! -f "$file" ]; then
    if [ "$name" = R ]; then
      sx -n -r $rate -c 1 "$file" synth "$len" sine 0 vol 0
    else
      local f; f=$(freq "$name")
      case $voice in
        arp)  sx -n -r $rate -c 1 "$file" synth "$len" pluck "$f" lowpass 4000 fade q 0.003 "$len" 0.04 ;;
        bass) sx -n -r $rate -c 1 "$file" synth "$len" pluck "$f" lowpass 600 fade q 0.005 "$len" 0.2 ;;
        mel)  sx -n -r $rate -c 1 "$file" synth "$len" sine "$f" fade l 0.01 "$len" "$(awk -v l="$len" 'BEGIN{print l*0.9}')" ;;
        pad)  sx -n -r $rate -c 1 "$file" synth "$len" sine "$f" \
                fade h "$(awk -v l="$len" 'BEGIN{print l*0.2}')" "$len" "$(awk -v l="$len" 'BEGIN{print l*0.3}')" ;;
      esac
    fi
  fi
  echo "$file"
}

# track NAME VOICE SECONDS NOTE...: the notes one after another.
track() {
  local name=$1 voice=$2 len=$3; shift 3
  local files=()
  for n in "$@"; do files+=("$(note "$voice" "$n" "$len")"); done
  sx "${files[@]}" "$work/$name.wav"
}

# chord NAME SECONDS NOTE...: the notes together, as one voice.
chord() {
  local name=$1 len=$2; shift 2
  local files=()
  local v; v=$(awk -v n=$# 'BEGIN{print 1/n}')
  for n in "$@"; do files+=(-v "$v" "$(note pad "$n" "$len")"); done
  sx -m "${files[@]}" "$work/$name.wav"
}

# --- The music: C, Am, F, G, one bar of 2.5 s each, six times over (60 s). ---
bar=2.5
arp_C="C4 E4 G4 C5 G4 E4 G4 E4"
arp_Am="A3 C4 E4 A4 E4 C4 E4 C4"
arp_F="F3 A3 C4 F4 C4 A3 C4 A3"
arp_G="G3 B3 D4 G4 D4 B3 D4 B3"
bass_C="C2 G2"; bass_Am="A1 E2"; bass_F="F1 C2"; bass_G="G1 D2"
mel_A="G5 E5 C5 E5  A5 E5 C5 E5  A5 F5 C5 A4  B4 D5 G5 R"
mel_B="C6 B5 G5 E5  E5 A5 C6 A5  F5 A5 C6 A5  G5 F5 D5 B4"
mel_rest="R R R R  R R R R  R R R R  R R R R"

arps=(); basses=()
for cycle in 1 2 3 4 5 6; do
  for c in C Am F G; do
    a="arp_$c"; b="bass_$c"
    arps+=(${!a}); basses+=(${!b})
  done
done
track arp arp 0.3125 "${arps[@]}"
track bass bass 1.25 "${basses[@]}"
# The tune comes in on the second pass and rests on the last, so the end leads back to the start.
track mel mel 0.625 $mel_rest $mel_A $mel_B $mel_A $mel_B $mel_rest

chord padC $bar C4 E4 G4
chord padAm $bar A3 C4 E4
chord padF $bar F3 A3 C4
chord padG $bar G3 B3 D4
pads=()
for cycle in 1 2 3 4 5 6; do pads+=("$work/padC.wav" "$work/padAm.wav" "$work/padF.wav" "$work/padG.wav"); done
sx "${pads[@]}" "$work/pad.wav"

# encode WAV NAME [EFFECT...]: the file through the effects, as 16-bit mono OGG.
encode() {
  local in=$1 name=$2; shift 2
  sx "$in" -t raw -b 16 -e signed -c 1 - "$@" |
    oggenc -Q -r -R $rate -C 1 -B 16 -q 4 -s 1 -o "$out/$name.ogg" -
}

# Every track is a few samples short of 60 s (whole samples per note): pad, then cut to length.
sx -m -v 0.3 "$work/arp.wav" -v 0.3 "$work/bass.wav" -v 0.2 "$work/pad.wav" -v 0.2 "$work/mel.wav" \
  "$work/tune.wav" pad 0 0.1 trim 0 60
encode "$work/tune.wav" island_theme pad 0 4 reverb 85 40 100 fade h 0.02 64 4 gain -n -4

# --- Effects ---
effect() { encode "$work/$1.wav" "$1" gain -n -3; }

# A soft wooden tap.
sx -n -r $rate -c 1 "$work/tap.wav" synth 0.07 pluck "$(freq A5)" lowpass 3000 fade q 0.001 0.07 0.06
effect tap

# Two bright notes, like a coin.
sx "$(note arp B5 0.08)" "$(note arp E6 0.45)" "$work/purchase-dry.wav"
sx "$work/purchase-dry.wav" "$work/purchase.wav" pad 0 0.2 reverb 20 50 30 fade q 0.002 0.73 0.2
effect purchase

# A rising arpeggio.
sx "$(note arp C5 0.09)" "$(note arp E5 0.09)" "$(note arp G5 0.09)" "$(note arp C6 0.55)" "$work/level_up-dry.wav"
sx "$work/level_up-dry.wav" "$work/level_up.wav" pad 0 0.3 reverb 30 50 40 fade q 0.002 1.12 0.3
effect level_up

# A sparkle of high notes over a soft chord.
sx "$(note arp G5 0.07)" "$(note arp B5 0.07)" "$(note arp D6 0.07)" "$(note arp G6 0.07)" "$(note arp B6 0.5)" \
  "$work/sparkle.wav"
chord reward_chord 0.78 G4 B4 D5
sx -m -v 0.55 "$work/sparkle.wav" -v 0.45 "$work/reward_chord.wav" "$work/reward-dry.wav"
sx "$work/reward-dry.wav" "$work/reward_popup.wav" pad 0 0.42 reverb 50 50 60 fade q 0.002 1.2 0.4
effect reward_popup

# A swelling chord with a climbing line over it.
chord prestige_chord 2.0 C4 E4 G4 C5
sx "$(note R R 0.3)" "$(note arp C5 0.12)" "$(note arp E5 0.12)" "$(note arp G5 0.12)" "$(note arp C6 0.12)" \
  "$(note arp E6 0.12)" "$(note arp G6 0.9)" "$(note R R 0.1)" "$work/prestige-line.wav"
sx -m -v 0.6 "$work/prestige_chord.wav" -v 0.4 "$work/prestige-line.wav" "$work/prestige-dry.wav" tremolo 6 20
sx "$work/prestige-dry.wav" "$work/prestige.wav" pad 0 0.4 reverb 60 50 80 fade h 0.3 2.4 0.6
effect prestige

echo "Made: $(cd "$out" && ls ./*.ogg | tr '\n' ' ')"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Parvendal developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures how well an offline speech recogniser trained on people's voices understands the
# program's spoken sentences (media/sound/speech.tsv): the files the build ships, or each
# text-to-speech voice at hand spoken and levelled as the build does it. Every file is heard
# with half a second of a room's quiet before and after it, in quiet and with pink noise
# 10 dB under the speech's active level (pv_sound listen).
#   WER              word error rate of an open decode (the recogniser's whole English
#                    language model, no list of sentences), in quiet
#   open, nearest    the sentence nearest (fewest word errors) to the open decode is the
#                    one said, and no other is as near
#   closed set       the sentence recognised exactly when the recogniser may only choose
#                    among the sentences
#
#   tools/measure_voices.sh [BUILD_DIR]               the files in BUILD_DIR/parvendal
#   tools/measure_voices.sh BUILD_DIR VOICE...        each voice
# VOICE: espeak, festival:kal (the build's settings for each), festival:slt, flite:NAME.
# HEARD=1 also lists what was heard of each sentence that was not recognised exactly.
# Needs the packages of tools/packages/media-sound.txt and a built pv_sound.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
shift || true
voices=("$@")
[ ${#voices[@]} -gt 0 ] || voices=(shipped)
pv_sound=$build/media/sound/pv_sound
program=$build/parvendal
[ -x "$pv_sound" ] || { echo "no pv_sound in $build: build first" >&2; exit 1; }
model=/usr/share/pocketsphinx/model/en-us
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The sentences, and the same as words the recogniser writes: lower case, no punctuation.
grep -v '^#' "$here/media/sound/speech.tsv" | grep $'\t' > "$work/table"
cut -f1 "$work/table" > "$work/files"
cut -f2 "$work/table" > "$work/sentences"
tr 'A-Z' 'a-z' < "$work/sentences" | sed "s/[^a-z' ]/ /g; s/  */ /g; s/^ //; s/ $//" > "$work/words"
count=$(wc -l < "$work/words")
{
  echo '#JSGF V1.0;'
  echo 'grammar sentences;'
  printf 'public <sentence> = ( %s );\n' "$(paste -sd'|' "$work/words" | sed 's/|/ | /g')"
} > "$work/sentences.jsgf"

speak() {  # voice text-file wav-file
  case "$1" in
    espeak) espeak-ng -v en-us+f3 -s 135 -p 58 -g 2 -f "$2" -w "$3" ;;
    festival:kal) text2wave -eval '(voice_kal_diphone)' -eval "(Parameter.set 'Duration_Stretch 1.2)" "$2" -o "$3" ;;
    festival:slt) text2wave -eval '(voice_cmu_us_slt_arctic_hts)' "$2" -o "$3" ;;
    flite:*) flite -voice "${1#flite:}" -f "$2" -o "$3" ;;
    *) echo "unknown voice $1" >&2; return 1 ;;
  esac
}

# Each sound is decoded as one utterance; the hypotheses come in list order.
recognise() {  # folder condition (quiet or noisy) result-name language-option-words...
  local dir=$1 condition=$2 result=$3
  shift 3
  for n in $(seq 1 "$count"); do echo "$n.$condition"; done > "$dir/$result.list"
  pocketsphinx_batch -adcin yes -adchdr 44 -cepdir "$dir" -cepext .wav -ctl "$dir/$result.list" \
    -hmm "$model/en-us" "$@" -dict "$model/cmudict-en-us.dict" -hyp "$dir/$result.hyp" -logfn /dev/null
  sed 's/ *([^()]*)$//' "$dir/$result.hyp" > "$dir/$result.heard"
}

prepare() {  # voice line-number
  local v=$1 n=$2 dir=$work/${1//:/_}
  if [ "$v" = shipped ]; then
    cp "$program/$(sed -n "${n}p" "$work/files")" "$dir/$n.wav"
  else
    sed -n "${n}p" "$work/sentences" > "$dir/$n.txt"
    speak "$v" "$dir/$n.txt" "$dir/$n.spoken.wav" >/dev/null 2>&1
    "$pv_sound" level-speech "$dir/$n.spoken.wav" "$dir/$n.wav"
  fi
  "$pv_sound" listen "$dir/$n.wav" "$dir/$n.quiet.wav"
  "$pv_sound" listen "$dir/$n.wav" "$dir/$n.noisy.wav" 10
}

listen() {  # voice result-name
  local dir=$work/${1//:/_}
  case "$2" in
    open) recognise "$dir" quiet open -lm "$model/en-us.lm.bin" ;;
    open_noisy) recognise "$dir" noisy open_noisy -lm "$model/en-us.lm.bin" ;;
    closed) recognise "$dir" quiet closed -jsgf "$work/sentences.jsgf" ;;
    closed_noisy) recognise "$dir" noisy closed_noisy -jsgf "$work/sentences.jsgf" ;;
  esac
}
export -f speak recognise prepare listen
export work model pv_sound program count

for v in "${voices[@]}"; do mkdir -p "$work/${v//:/_}"; done
for v in "${voices[@]}"; do for n in $(seq 1 "$count"); do echo "$v $n"; done; done |
  xargs -P "$(nproc)" -n 2 bash -c 'prepare "$0" "$1"'
for v in "${voices[@]}"; do for r in open open_noisy closed closed_noisy; do echo "$v $r"; done; done |
  xargs -P "$(nproc)" -n 2 bash -c 'listen "$0" "$1"'

# Word errors of each heard line against each sentence said: the edit distance between the
# word lists. Prints, per heard line, its errors against its own sentence and whether that
# sentence is the only nearest one.
score() {  # heard-file
  awk -v refs="$work/words" '
    function distance(a, b,    n, m, r, h, i, j, c, d) {
      n = split(a, r, " "); m = split(b, h, " ");
      for (j = 0; j <= m; j++) d[0, j] = j;
      for (i = 1; i <= n; i++) {
        d[i, 0] = i;
        for (j = 1; j <= m; j++) {
          c = d[i-1, j-1] + (r[i] != h[j]);
          if (d[i-1, j] + 1 < c) c = d[i-1, j] + 1;
          if (d[i, j-1] + 1 < c) c = d[i, j-1] + 1;
          d[i, j] = c;
        }
      }
      return d[n, m];
    }
    BEGIN { while ((getline line < refs) > 0) ref[++k] = line }
    {
      own = distance(ref[NR], $0); nearest = 1;
      for (i = 1; i <= k; i++) if (i != NR && distance(ref[i], $0) <= own) nearest = 0;
      print own, split(ref[NR], w, " "), nearest, ($0 == ref[NR]);
    }' "$1"
}

printf '| Voice | WER, quiet | Open decode, nearest sentence, quiet | Open decode, nearest, 10 dB pink noise | Closed set, quiet | Closed set, 10 dB pink noise |\n'
printf '|---|---:|---:|---:|---:|---:|\n'
for v in "${voices[@]}"; do
  dir=$work/${v//:/_}
  wer=$(score "$dir/open.heard" | awk '{ e += $1; w += $2 } END { printf "%.2f", e / w }')
  near=$(score "$dir/open.heard" | awk '{ s += $3 } END { print s }')
  near_noisy=$(score "$dir/open_noisy.heard" | awk '{ s += $3 } END { print s }')
  closed=$(score "$dir/closed.heard" | awk '{ s += $4 } END { print s }')
  closed_noisy=$(score "$dir/closed_noisy.heard" | awk '{ s += $4 } END { print s }')
  printf '| %s | %s | %d/%d | %d/%d | %d/%d | %d/%d |\n' "$v" "$wer" "$near" "$count" "$near_noisy" "$count" \
    "$closed" "$count" "$closed_noisy" "$count"
done
if [ "${HEARD:-0}" = 1 ]; then
  for v in "${voices[@]}"; do
    dir=$work/${v//:/_}
    for condition in open open_noisy closed closed_noisy; do
      echo
      echo "$v, $condition (* = the sentence said is the nearest):"
      score "$dir/$condition.heard" | paste -d'|' - "$work/words" "$dir/$condition.heard" |
        awk -F'|' '$2 != $3 { split($1, s, " "); printf "  %s %-58s heard: %s\n", s[3] ? "*" : " ", $2, $3 }'
    done
  done
fi

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Parvendal developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures how well an offline speech recogniser trained on people's voices understands the
# program's spoken sentences (media/sound/speech.tsv) in each text-to-speech voice at hand:
#   free       word error rate with the recogniser's whole English language model, in quiet
#   closed     sentences recognised exactly when it may only choose among the sentences, in
#              quiet and with pink noise 10 dB under the speech
# Each sentence goes through the same levelling as the build (pv_sound level), so what is
# measured is what the program plays.
#
#   tools/measure_voices.sh [BUILD_DIR] [VOICE ...]
# VOICE: espeak (the build's espeak-ng settings), festival:kal, festival:slt, flite:NAME.
# Needs the packages of tools/packages/media-sound.txt and a built pv_sound.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
shift || true
voices=("$@")
[ ${#voices[@]} -gt 0 ] || voices=(espeak festival:kal festival:slt flite:rms flite:slt flite:kal16 flite:awb)
pv_sound=$build/media/sound/pv_sound
[ -x "$pv_sound" ] || { echo "no pv_sound in $build: build first" >&2; exit 1; }
model=/usr/share/pocketsphinx/model/en-us
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The sentences, and the same as words the recogniser writes: lower case, no punctuation.
grep -v '^#' "$here/media/sound/speech.tsv" | grep $'\t' > "$work/table"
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
    festival:kal) text2wave -eval '(voice_kal_diphone)' "$2" -o "$3" ;;
    festival:slt) text2wave -eval '(voice_cmu_us_slt_arctic_hts)' "$2" -o "$3" ;;
    flite:*) flite -voice "${1#flite:}" -f "$2" -o "$3" ;;
    *) echo "unknown voice $1" >&2; return 1 ;;
  esac
}

# Each sound is decoded as one utterance; the hypotheses come in list order.
recognise() {  # folder condition language-option-words...
  local dir=$1 condition=$2
  shift 2
  for n in $(seq 1 "$count"); do echo "$n.$condition"; done > "$dir/$condition.list"
  pocketsphinx_batch -adcin yes -adchdr 44 -cepdir "$dir" -cepext .wav -ctl "$dir/$condition.list" \
    -hmm "$model/en-us" "$@" -dict "$model/cmudict-en-us.dict" -hyp "$dir/$condition.hyp" -logfn /dev/null
  sed 's/ *([^()]*)$//' "$dir/$condition.hyp" > "$dir/$condition.heard"
}

prepare() {  # voice line-number
  local v=$1 n=$2 dir=$work/${1//:/_}
  sed -n "${n}p" "$work/sentences" > "$dir/$n.txt"
  speak "$v" "$dir/$n.txt" "$dir/$n.spoken.wav" >/dev/null 2>&1
  "$pv_sound" level "$dir/$n.spoken.wav" "$dir/$n.wav"
  "$pv_sound" listen "$dir/$n.wav" "$dir/$n.quiet.wav"
  "$pv_sound" listen "$dir/$n.wav" "$dir/$n.noisy.wav" 10
}

listen() {  # voice condition
  local dir=$work/${1//:/_}
  case "$2" in
    free) recognise "$dir" quiet -lm "$model/en-us.lm.bin" && mv "$dir/quiet.heard" "$dir/free.heard" ;;
    closed) recognise "$dir" quiet -jsgf "$work/sentences.jsgf" && mv "$dir/quiet.heard" "$dir/closed.heard" ;;
    noisy) recognise "$dir" noisy -jsgf "$work/sentences.jsgf" ;;
  esac
}
export -f speak recognise prepare listen
export work model pv_sound count

for v in "${voices[@]}"; do mkdir -p "$work/${v//:/_}"; done
for v in "${voices[@]}"; do for n in $(seq 1 "$count"); do echo "$v $n"; done; done |
  xargs -P "$(nproc)" -n 2 bash -c 'prepare "$0" "$1"'
# The free and closed runs read the same quiet files, so they run one after the other.
for v in "${voices[@]}"; do echo "$v"; done |
  xargs -P "$(nproc)" -n 1 bash -c 'listen "$0" free && listen "$0" closed'
for v in "${voices[@]}"; do echo "$v"; done | xargs -P "$(nproc)" -n 1 bash -c 'listen "$0" noisy'

# Word errors: the edit distance between the words said and the words heard.
distance() {
  awk -v ref="$1" -v hyp="$2" 'BEGIN {
    n = split(ref, r, " "); m = split(hyp, h, " ");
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
    print d[n, m];
  }'
}

printf '| Voice | Free WER (quiet) | Closed set, quiet | Closed set, 10 dB pink noise |\n|---|---:|---:|---:|\n'
for v in "${voices[@]}"; do
  dir=$work/${v//:/_}
  errors=0 words=0 closed=0 noisy=0
  for n in $(seq 1 "$count"); do
    ref=$(sed -n "${n}p" "$work/words")
    errors=$((errors + $(distance "$ref" "$(sed -n "${n}p" "$dir/free.heard")")))
    words=$((words + $(wc -w <<< "$ref")))
    [ "$(sed -n "${n}p" "$dir/closed.heard")" = "$ref" ] && closed=$((closed + 1))
    [ "$(sed -n "${n}p" "$dir/noisy.heard")" = "$ref" ] && noisy=$((noisy + 1))
  done
  printf '| %s | %s | %d/%d | %d/%d |\n' "$v" "$(awk -v e=$errors -v w=$words 'BEGIN { printf "%.2f", e / w }')" \
    "$closed" "$count" "$noisy" "$count"
done

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Parvendal developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every fuzz target (or the ones named) with libFuzzer for a while, all at once.
#   tools/fuzz.sh [seconds] [target...]        e.g. tools/fuzz.sh 300 jpeg_loader
# Builds the program first (its media seed the corpora), then build-fuzz/ with clang.
# Each target's working corpus and log are in build-fuzz/fuzz-work/<target>/; a crash,
# leak or time-out leaves its input there as crash-*, leak-*, timeout-*: mend it and copy
# the input into fuzz/corpus/<target>/, where the ordinary tests run it ever after.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"
seconds=${1:-60}
shift || true

"$here/tools/install-packages.sh" tools/fuzz-packages.txt
"$here/tools/setup.sh"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPARVENDAL_FUZZ=ON \
  -DPARVENDAL_BUILD_MEDIA=OFF -DPARVENDAL_BUILD_BENCH=OFF -DPV_FUZZ_PROGRAM_DIR="$here/build/parvendal"
cmake --build build-fuzz --target pv_fuzz -j "$(nproc)"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for list in build-fuzz/fuzz/fuzz_*.corpus; do
    name=$(basename "$list" .corpus)
    targets+=("${name#fuzz_}")
  done
fi

shopt -s nullglob
export SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=offscreen
pids=()
for t in "${targets[@]}"; do
  work=build-fuzz/fuzz-work/$t
  mkdir -p "$work/corpus"
  # Seed the working corpus: folders, or folders with a file-name pattern.
  while IFS= read -r item; do
    [ -n "$item" ] || continue
    if [[ "$item" == *[*?[]* ]]; then
      for f in "${item%/*}"/${item##*/}; do cp -n "$f" "$work/corpus/"; done
    elif [ -d "$item" ]; then
      find "$item" -maxdepth 1 -type f ! -name README.md -exec cp -n {} "$work/corpus/" \;
    fi
  done < "build-fuzz/fuzz/fuzz_$t.corpus"
  echo "fuzz_$t: $(ls "$work/corpus" | wc -l) seed files, $seconds s, log in $work/log"
  mapfile -t options < <(grep -v '^$' "build-fuzz/fuzz/fuzz_$t.options")
  (cd "$work" && "$here/build-fuzz/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout="${PV_FUZZ_TIMEOUT:-10}" \
     -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix=./ "${options[@]}" corpus >log 2>&1) &
  pids+=($!)
done

status=0
for i in "${!pids[@]}"; do
  t=${targets[$i]}
  work=build-fuzz/fuzz-work/$t
  if wait "${pids[$i]}"; then result=clean; else result=FOUND; status=1; fi
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/log" | grep -o '[0-9]*$' || echo ?)
  speed=$(grep -o 'stat::average_exec_per_sec: *[0-9]*' "$work/log" | grep -o '[0-9]*$' || echo ?)
  echo "fuzz_$t: $result; $runs runs, $speed per second, corpus $(ls "$work/corpus" | wc -l) files;" \
       "findings: $(ls "$work" | grep -E '^(crash|leak|timeout|oom|slow-unit)-' | tr '\n' ' ')"
done
exit $status

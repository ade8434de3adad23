#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Parvendal developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds and runs every benchmark in bench/ once (those that need a display under a private
# Xvfb) and prints, for the README, each figure with its goal as one table, headed by the
# machine's core count and the date. Each benchmark's whole output goes to build/bench-logs/.
# Usage: tools/bench.sh [build folder]   (default: build; configure it first, e.g. tools/setup.sh)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
logs=$build/bench-logs
mkdir -p "$logs"

benches=$(cd "$here/bench" && ls *_bench.cpp | sed 's/\.cpp$//')
cmake --build "$build" -j "$(nproc)" --target $benches >/dev/null

display=(xvfb-run -a -s "-screen 0 1280x1024x24")
echo "Benchmarks of $(git -C "$here" log -1 --format=%h), $(date +%F), $(nproc) cores, $(uname -m)"
echo
echo "| Benchmark | Figure, goal and whether it is met |"
echo "|---|---|"
for b in $benches; do
  # The goal lines say "goal <=" or "goal >=".
  if "${display[@]}" "$build/bench/$b" >"$logs/$b.log" 2>&1; then
    goals=$(grep -E "goal (<=|>=)" "$logs/$b.log" | sed 's/\x1b\[[0-9;]*m//g; s/|/\\|/g' || true)
    [ -n "$goals" ] || goals="prints no goal: see $logs/$b.log"
    while IFS= read -r line; do echo "| $b | ${line#"${line%%[![:space:]]*}"} |"; done <<<"$goals"
  else
    echo "| $b | did not finish: see $logs/$b.log |"
  fi
done

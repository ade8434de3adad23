#!/usr/bin/env bash
# Set up, build, and run every test. Works with no display and no sound card.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/tools/setup.sh"
cd "$here/build"
ctest --output-on-failure -j "$(nproc)" "$@"

#!/usr/bin/env bash
# Set up, build, and start the program on its built program folder.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/tools/setup.sh"
cd "$here/build/parvendal"
exec ./parvendal "$@"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Parvendal developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Set up, build, and start the program on its built program folder.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/tools/setup.sh"
cd "$here/build/parvendal"
exec ./parvendal "$@"

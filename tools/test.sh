#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Parvendal developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Set up, build, and run every test. Works with no display and no sound card.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/tools/setup.sh"
cd "$here/build"
ctest --output-on-failure -j "$(nproc)" "$@"

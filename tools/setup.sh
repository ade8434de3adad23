#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Parvendal developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages listed in tools/packages/*.txt that are missing, then
# configures and builds the program into build/ (program folder: build/parvendal).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"

"$here/tools/install-packages.sh" tools/packages/*.txt

build_type=${PARVENDAL_BUILD_TYPE:-RelWithDebInfo}
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="$build_type" ${PARVENDAL_CMAKE_ARGS:-}
cmake --build build -j "$(nproc)"

# SPDX-FileCopyrightText: 2026 The Parvendal developers
# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DSOURCE=... -DTARGET=... -P copy_if_missing.cmake
if(NOT EXISTS "${TARGET}")
  file(COPY_FILE "${SOURCE}" "${TARGET}")
endif()

// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/memory_return.h"

#include <malloc.h>

namespace pv {

namespace {

// The C library's own starting threshold; set by hand it no longer rises to the size of the
// largest block freed, which would put the next stages and pictures in the heap.
constexpr int kLargeBlockBytes = 128 * 1024;

}  // namespace

void ReturnLargeBlocksWhenFreed() { mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes); }

void GiveBackFreedMemory() { malloc_trim(0); }

}  // namespace pv

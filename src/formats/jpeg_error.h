// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// libjpeg reports errors by calling a function that must not return: this one keeps the
// message and jumps back to the caller's setjmp, so a broken file is an error, not an exit.

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace pv {

struct JpegErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

inline void JpegErrorExit(j_common_ptr info) {
  auto* err = reinterpret_cast<JpegErrorManager*>(info->err);
  info->err->format_message(info, err->message);
  std::longjmp(err->jump, 1);
}

// Sets up `err` for a (de)compressor; call setjmp(err.jump) right after.
inline jpeg_error_mgr* UseJpegErrorManager(JpegErrorManager& err) {
  jpeg_error_mgr* base = jpeg_std_error(&err.base);
  err.base.error_exit = JpegErrorExit;
  err.message[0] = '\0';
  return base;
}

}  // namespace pv

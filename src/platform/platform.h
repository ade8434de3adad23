// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The services of the outside world in one bundle of pointers, as the program is handed them.

#include "platform/audio.h"
#include "platform/file_locks.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/pictures.h"
#include "platform/quiet_services.h"
#include "platform/services.h"

namespace pv {

inline constexpr const char* kProgramTitle = "Parvendal";

// A service the program was not given is a quiet one (quiet_services.h), never none.
struct Platform {
  Clock* clock = &QuietService<QuietClock>();
  EventPump* events = &QuietService<QuietEventPump>();
  Presenter* presenter = &QuietService<QuietPresenter>();
  Dialogs* dialogs = &QuietService<QuietDialogs>();
  Shell* shell = &QuietService<QuietShell>();
  Screen* screen = &QuietService<QuietScreen>();
  Audio* audio = &QuietService<QuietAudio>();
  PictureFiles* pictures = &QuietService<QuietPictures>();
  Random* random = &QuietService<QuietRandom>();
  ActivityView* view = &QuietService<QuietActivityView>();
  DelayWatcher* delays = &QuietService<QuietDelays>();  // the program has none; the tests watch
  FileLocks* locks = &QuietService<QuietLocks>();       // quiet: files are changed without a lock
  Log* log = &QuietService<QuietLog>();
  Files* files = &QuietService<QuietFiles>();  // quiet: nothing is there, nothing is kept
};

}  // namespace pv

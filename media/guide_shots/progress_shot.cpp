// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The progress window of the student with some weeks of records, as the "Progress" button
// opens it: the chart of the first activity.

#include <stdexcept>

#include "frontend/progress/form_progress.h"
#include "sample_folder.h"
#include "shots.h"

namespace pv::guide {

void ShootProgress(const Session& s) {
  FormProgress window(s.cx, ReadProgressReport(s.cx, kProgressStudent));
  if (!window.Report().HasRecords() || !window.Report().note.empty()) {
    throw std::runtime_error(std::string("the records of ") + kProgressStudent + " did not read back");
  }
  window.show();
  s.SaveWindow(&window, "guide_progress.png");
}

}  // namespace pv::guide

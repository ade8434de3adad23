// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screenshots of the teacher's guide, each taken from the real windows over the sample
// folder and saved as a PNG named as the guide's <img> tags name it.

#include <QImage>
#include <filesystem>
#include <string>

#include "quiet_platform.h"
#include "state/context.h"

class QWidget;

namespace pv::guide {

// Seconds on the stepping clock after which a display that should have been photographed
// is given up (far beyond any prompt), so a shot that cannot be taken fails the build at once.
inline constexpr double kGiveUpSeconds = 600;

struct Session {
  Context& cx;
  QuietPlatform& platform;
  std::filesystem::path out;  // where the PNGs go

  // Saves the picture as out/name, scaled down to at most maxWidth pixels wide. Throws
  // std::runtime_error when it cannot be written.
  void Save(const QImage& picture, const std::string& name, int maxWidth = 1024) const;
  // The window as it is on the screen now, events run first.
  void SaveWindow(QWidget* window, const std::string& name) const;
};

// guide_main_menu.png, guide_choose_student.png, guide_student_page.png, then the sample
// student logs on.
void ShootMainMenu(const Session& s);
// guide_activity_selection.png; leaves the sample activities ticked for the run.
void ShootActivitySelection(const Session& s);
// guide_activity.png: the first ticked activity waiting for the student's press, with its
// switch picture flashing.
void ShootActivity(const Session& s);
// guide_options.png and guide_speed_page.png (the yellow box on its way).
void ShootOptions(const Session& s);
// guide_switch_check.png: the switch check page with the Step switch held and a few presses
// counted and ignored.
void ShootSwitchCheck(const Session& s);
// guide_presentation_page.png: the presentation page set for a student who sees little and uses
// one switch; guide_scan_check.png: that student's automatic scanning tried on the switch check.
void ShootPresentation(const Session& s);
// guide_report.png: the sample student's report as a text editor shows it.
void ShootReport(const Session& s);
// guide_progress.png: the progress window of the student with weeks of records.
void ShootProgress(const Session& s);

}  // namespace pv::guide

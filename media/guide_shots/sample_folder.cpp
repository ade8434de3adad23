// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sample_folder.h"

#include <fstream>
#include <span>
#include <stdexcept>

#include "students/student_settings.h"
#include "runtime/statistics.h"

namespace pv::guide {

namespace fs = std::filesystem;

namespace {

constexpr std::int32_t kSampleSpeed = 2500;

bool IsSound(const std::string& name) { return name.ends_with(".wav") || name.ends_with(".mid"); }

void WriteSilentStandIns(const fs::path& soundManifest, const fs::path& folder) {
  std::ifstream manifest(soundManifest);
  if (!manifest) throw std::runtime_error("cannot read " + soundManifest.string());
  int sounds = 0;
  for (std::string line; std::getline(manifest, line);) {
    if (!IsSound(line) || line.find('/') != std::string::npos) continue;
    std::ofstream standIn(folder / line, std::ios::binary);
    if (!standIn) throw std::runtime_error("cannot write " + (folder / line).string());
    ++sounds;
  }
  if (sounds == 0) throw std::runtime_error(soundManifest.string() + " lists no sounds");
}

void WriteSettings(const fs::path& folder, const std::string& student, const StudentSettings& s) {
  std::ofstream out(folder / (student + ".lgn"), std::ios::binary);
  out << FormatStudentSettings(s);
  if (!out.flush()) throw std::runtime_error("cannot write the settings of " + student);
}

struct SampleActivity {
  const char* name;
  LocalDateTime when;
  double seconds;
  std::int16_t left, right, inappropriateLeft, inappropriateRight;
};

// Three sessions of one week, a student getting surer of Lesson 4's two switches.
constexpr SampleActivity kSampleActivities[] = {
    {"Lesson 3: Bowling", {2024, 3, 4, 9, 42}, 195, 12, 11, 0, 0},
    {"Lesson 4: Pinball - Stage 1", {2024, 3, 6, 9, 50}, 262, 18, 9, 6, 4},
    {"Lesson 4: Pinball - Stage 1", {2024, 3, 8, 10, 5}, 228, 16, 9, 2, 1},
};

// Six weeks of a student who presses the wanted switch more often and sooner, lesson by
// lesson.
constexpr SampleActivity kProgressActivities[] = {
    {"Lesson 3: Soccer", {2024, 2, 5, 9, 30}, 300, 14, 12, 6, 5},
    {"Lesson 3: Soccer", {2024, 2, 12, 9, 35}, 280, 15, 13, 5, 4},
    {"Lesson 4: Pinball - Stage 1", {2024, 2, 12, 9, 45}, 320, 10, 6, 7, 5},
    {"Lesson 3: Soccer", {2024, 2, 19, 9, 30}, 250, 16, 14, 4, 2},
    {"Lesson 4: Pinball - Stage 1", {2024, 2, 19, 9, 41}, 300, 12, 7, 5, 4},
    {"Lesson 3: Soccer", {2024, 2, 26, 9, 32}, 220, 17, 15, 2, 2},
    {"Lesson 4: Pinball - Stage 1", {2024, 2, 26, 9, 40}, 270, 13, 8, 4, 2},
    {"Lesson 5: Arcade", {2024, 2, 28, 10, 10}, 240, 18, 6, 0, 1},
    {"Lesson 3: Soccer", {2024, 3, 4, 9, 30}, 200, 18, 16, 1, 1},
    {"Lesson 4: Pinball - Stage 1", {2024, 3, 4, 9, 38}, 240, 14, 9, 2, 2},
    {"Lesson 5: Arcade", {2024, 3, 6, 10, 5}, 210, 19, 7, 0, 0},
    {"Lesson 3: Soccer", {2024, 3, 11, 9, 31}, 180, 18, 17, 1, 0},
    {"Lesson 4: Pinball - Stage 1", {2024, 3, 11, 9, 37}, 215, 15, 9, 1, 1},
    {"Lesson 5: Arcade", {2024, 3, 13, 10, 2}, 190, 20, 8, 0, 0},
};

void WriteRecords(Context& cx, test::FakeClock& clock, const std::string& student,
                  std::span<const SampleActivity> activities) {
  cx.CurrentStudent = student;
  for (const SampleActivity& a : activities) {
    cx.run.ActivityName = a.name;
    cx.run.ActivityStartMonotonic = cx.platform.clock->MonotonicSeconds() - a.seconds;
    cx.run.LeftPresses = a.left;
    cx.run.RightPresses = a.right;
    cx.run.InappropriateLeftPresses = a.inappropriateLeft;
    cx.run.InappropriateRightPresses = a.inappropriateRight;
    clock.localTime = a.when;
    WriteActivityStatistics(cx);
    if (!cx.run.StatisticsFailure.empty()) throw std::runtime_error(UnsavedRecordsMessage(cx.run.StatisticsFailure));
  }
}

}  // namespace

void PrepareSampleFolder(const fs::path& programFolder, const fs::path& soundManifest, const fs::path& folder) {
  fs::remove_all(folder);
  fs::create_directories(folder);
  for (const fs::directory_entry& entry : fs::directory_iterator(programFolder)) {
    const fs::path kind = entry.path().extension();
    if (!entry.is_regular_file() || (kind != ".jpg" && kind != ".svg")) continue;
    const fs::path link = folder / entry.path().filename();
    std::error_code failed;
    fs::create_symlink(fs::absolute(entry.path()), link, failed);
    if (failed) fs::copy_file(entry.path(), link);
  }
  WriteSilentStandIns(soundManifest, folder);
  StudentSettings teacher;
  teacher.AnimSpeed = kSampleSpeed;
  WriteSettings(folder, "teacher", teacher);
  StudentSettings sam = teacher;
  sam.NumIterations = 5;
  // The spoken prompt comes with the first flash of the switch picture, so the shot of a
  // waiting activity, taken at the prompt, shows the picture.
  sam.AudioPromptInterval = sam.VisualPromptInterval;
  WriteSettings(folder, kSampleStudent, sam);
  StudentSettings other = teacher;
  other.LeftSwitchImage = 9;
  other.RightSwitchImage = 9;
  for (const char* student : {"Alex", "Maria", "Noah"}) WriteSettings(folder, student, other);
}

void WriteSampleReport(Context& cx, test::FakeClock& clock) {
  const RunState saved = cx.run;
  const std::string student = cx.CurrentStudent;
  const LocalDateTime now = clock.localTime;
  WriteRecords(cx, clock, kSampleStudent, kSampleActivities);
  WriteRecords(cx, clock, kProgressStudent, kProgressActivities);
  clock.localTime = now;
  cx.run = saved;
  cx.CurrentStudent = student;
}

}  // namespace pv::guide

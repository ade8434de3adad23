#include "sample_folder.h"

#include <fstream>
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

void WriteSampleReport(Context& cx) {
  const RunState saved = cx.run;
  const std::string student = cx.CurrentStudent;
  cx.CurrentStudent = kSampleStudent;
  for (const SampleActivity& a : kSampleActivities) {
    cx.run.ActivityName = a.name;
    cx.run.ActivityStartMonotonic = cx.platform.clock->MonotonicSeconds() - a.seconds;
    cx.run.LeftPresses = a.left;
    cx.run.RightPresses = a.right;
    cx.run.InappropriateLeftPresses = a.inappropriateLeft;
    cx.run.InappropriateRightPresses = a.inappropriateRight;
    StatisticsEnvironment environment;
    environment.localTime = [when = a.when] { return when; };
    WriteActivityStatistics(cx, environment);
    if (!cx.run.StatisticsFailure.empty()) throw std::runtime_error(UnsavedRecordsMessage(cx.run.StatisticsFailure));
  }
  cx.run = saved;
  cx.CurrentStudent = student;
}

}  // namespace pv::guide

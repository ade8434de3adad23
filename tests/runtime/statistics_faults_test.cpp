// The statistics writer under failing file operations: whichever operation fails, or wherever
// the program stops, no earlier record is lost and no file is left half-written.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "runtime/shared_routines.h"
#include "runtime/statistics.h"
#include "platform/text_lines.h"
#include "support/harness.h"

namespace pv {
namespace {

namespace fs = std::filesystem;

struct ProgramStopped {};

// The real file operations, except that the operation numbered `failAt` fails (or stops the
// program); a write that fails has put half of its bytes into the file first.
class FaultyFiles : public FileOperations {
 public:
  int failAt = -1;
  bool stopInstead = false;
  int count = 0;

  FileStatus Read(const std::string& path, bool& exists, std::string& bytes) override {
    if (Hit()) return Fault();
    return real_.Read(path, exists, bytes);
  }
  FileStatus WriteDurably(const std::string& path, const std::string& bytes) override {
    if (Hit()) {
      std::ofstream(path, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
      return Fault();
    }
    return real_.WriteDurably(path, bytes);
  }
  FileStatus Replace(const std::string& from, const std::string& to) override {
    if (Hit()) return Fault();
    return real_.Replace(from, to);
  }
  FileStatus Remove(const std::string& path) override {
    if (Hit()) return Fault();
    return real_.Remove(path);
  }

 private:
  bool Hit() { return count++ == failAt; }
  FileStatus Fault() const {
    if (stopInstead) throw ProgramStopped{};
    return {"injected failure"};
  }
  FileOperations& real_ = SystemFileOperations();
};

struct Files {
  std::string report, table;
  friend bool operator==(const Files&, const Files&) = default;
};

class Student {
 public:
  Student() {
    h.clock.SetStep(0);
    h.cx.CurrentStudent = "Ben";
    environment.localTime = [] { return LocalDateTime{2024, 5, 6, 9, 41}; };
  }
  void Play(const std::string& title, FileOperations& files) {
    BeginActivityRecord(h.cx, title);
    h.clock.Advance(42);
    h.cx.run.LeftPresses = 4;
    h.cx.run.RightPresses = 2;
    StatisticsEnvironment faulty = environment;
    faulty.files = &files;
    WriteActivityStatistics(h.cx, faulty);
  }
  void Play(const std::string& title) { Play(title, SystemFileOperations()); }
  Files Now() const { return {h.Read("Ben.sta"), h.Read("Ben.csv")}; }

  test::Harness h;
  StatisticsEnvironment environment;
};

// The activities named in the report, in its order; every record must be whole.
std::vector<std::string> ReportedActivities(const std::string& report) {
  const std::vector<std::string> lines = SplitLines(report);
  EXPECT_EQ(lines.size() % 8, 0u) << report;
  std::vector<std::string> names;
  for (std::size_t i = 0; i + 2 < lines.size(); i += 8) {
    EXPECT_EQ(lines[i], std::string(49, '='));
    names.push_back(lines[i + 2]);
  }
  return names;
}

std::vector<std::string> TabledActivities(const std::string& table) {
  const std::vector<std::string> lines = SplitLines(table);
  std::vector<std::string> names;
  for (std::size_t i = 4; i < lines.size(); ++i) {
    const std::size_t start = lines[i].find("\",\"") + 3;
    names.push_back(lines[i].substr(start, lines[i].find('"', start) - start));
  }
  return names;
}

class StatisticsFaults : public ::testing::TestWithParam<bool> {};

TEST_P(StatisticsFaults, EveryOperationFailingInTurnLosesNoRecord) {
  const bool stopInstead = GetParam();
  Student reference;
  reference.Play("First");
  reference.Play("Second");
  const Files before = reference.Now();
  FaultyFiles counting;
  reference.Play("Third", counting);
  const Files after = reference.Now();
  ASSERT_GE(counting.count, 10);  // two reads, four writes, four renames

  for (int failAt = 0; failAt < counting.count; ++failAt) {
    SCOPED_TRACE("operation " + std::to_string(failAt));
    Student s;
    s.Play("First");
    s.Play("Second");
    FaultyFiles faulty;
    faulty.failAt = failAt;
    faulty.stopInstead = stopInstead;
    testing::internal::CaptureStderr();
    try {
      s.Play("Third", faulty);
    } catch (const ProgramStopped&) {
      EXPECT_TRUE(stopInstead);
    }
    const std::string told = testing::internal::GetCapturedStderr();

    const Files now = s.Now();
    EXPECT_TRUE(now.report == before.report || now.report == after.report) << now.report;
    EXPECT_TRUE(now.table == before.table || now.table == after.table) << now.table;
    if (!stopInstead) {
      EXPECT_NE(s.h.cx.run.StatisticsFailure.find("Third"), std::string::npos);
      EXPECT_NE(told.find("injected failure"), std::string::npos);
      EXPECT_EQ(now, before) << "a record that failed must be in neither file";
      for (const auto& entry : fs::directory_iterator(s.h.folder)) {
        EXPECT_NE(entry.path().extension(), ".new") << entry.path();
      }
    }

    // The next activity is recorded beneath everything that was there.
    s.Play("Fourth");
    const std::vector<std::string> reported = ReportedActivities(s.Now().report);
    ASSERT_GE(reported.size(), 3u);
    EXPECT_EQ(reported.front(), "Activity: Fourth");
    EXPECT_EQ(reported[reported.size() - 2], "Activity: Second");
    EXPECT_EQ(reported.back(), "Activity: First");
    const std::vector<std::string> tabled = TabledActivities(s.Now().table);
    ASSERT_GE(tabled.size(), 3u);
    EXPECT_EQ(tabled.front(), "Fourth");
    EXPECT_EQ(tabled[tabled.size() - 2], "Second");
    EXPECT_EQ(tabled.back(), "First");
  }
}

INSTANTIATE_TEST_SUITE_P(FailOrStop, StatisticsFaults, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "ProgramStops" : "OperationFails"; });

TEST(StatisticsFailure, IsKeptOnceForTheTeacher) {
  Student s;
  FaultyFiles faulty;
  for (const char* title : {"One", "Two"}) {
    faulty.count = 0;
    faulty.failAt = 0;
    testing::internal::CaptureStderr();
    s.Play(title, faulty);
    testing::internal::GetCapturedStderr();
  }
  EXPECT_NE(s.h.cx.run.StatisticsFailure.find("\"One\""), std::string::npos);
  EXPECT_EQ(s.h.cx.run.StatisticsFailure.find("Two"), std::string::npos);
  EXPECT_TRUE(fs::is_empty(s.h.folder));
}

TEST(StatisticsFailure, ANameThatWouldLeaveTheFolderIsRefused) {
  Student s;
  s.h.cx.CurrentStudent = "../Ben";
  testing::internal::CaptureStderr();
  s.Play("One");
  testing::internal::GetCapturedStderr();
  EXPECT_FALSE(s.h.cx.run.StatisticsFailure.empty());
  EXPECT_FALSE(fs::exists(s.h.folder.parent_path() / "Ben.sta"));
}

}  // namespace
}  // namespace pv

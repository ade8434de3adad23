// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file: exact bytes, tolerant reading, and what happens with faulty files.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "students/student_settings.h"
#include "support/file_bytes.h"
#include "support/harness.h"

namespace pv {
namespace {

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

const StudentSettings kSample{-250, 12, 2, 9, 1, 2, 25, 1, 7};

TEST(SettingsFile, RoundTripIsByteIdenticalWithNegativeSpeed) {
  test::Harness h;
  h.cx.settings = kSample;
  ASSERT_TRUE(WriteStudentSettings(h.cx, "Bob"));
  const std::string written = ReadBytes(h.folder / "Bob.lgn");
  EXPECT_EQ(written, "-250 \r\n 12 \r\n 2 \r\n 9 \r\n 1 \r\n 2 \r\n 25 \r\n 1 \r\n 7 \r\n");
  h.cx.settings = StudentSettings{};
  ReadStudentSettings(h.cx, "Bob");
  EXPECT_EQ(h.cx.settings, kSample);
  ASSERT_TRUE(WriteStudentSettings(h.cx, "Bob"));
  EXPECT_EQ(ReadBytes(h.folder / "Bob.lgn"), written);
  EXPECT_TRUE(h.dialogs.messages.empty());
}

// A save that cannot finish keeps the old settings whole and tells the teacher.
TEST(SettingsFile, AFailedSaveKeepsTheOldFileAndSaysSo) {
  test::Harness h;
  h.cx.settings = kSample;
  ASSERT_TRUE(WriteStudentSettings(h.cx, "Bob"));
  const std::string before = ReadBytes(h.folder / "Bob.lgn");
  std::filesystem::create_directories(h.folder / "Bob.lgn.new" / "in the way");  // the new file cannot be written
  h.cx.settings.NumIterations = 99;
  EXPECT_FALSE(WriteStudentSettings(h.cx, "Bob"));
  EXPECT_EQ(ReadBytes(h.folder / "Bob.lgn"), before) << "the old settings are untouched";

  std::filesystem::create_directories(h.folder / "Ann.lgn" / "in the way");  // the new file cannot be put in place
  EXPECT_FALSE(WriteStudentSettings(h.cx, "Ann"));
  EXPECT_FALSE(std::filesystem::exists(h.folder / "Ann.lgn.new")) << "no working copy is left behind";

  ASSERT_EQ(h.dialogs.messages.size(), 2u);
  for (const std::string& m : h.dialogs.messages) EXPECT_NE(m.find("could not be saved"), std::string::npos) << m;
}

TEST(SettingsFile, ASaveIsMadeUnderTheStudentsLockAndRefusedWhileAnotherComputerKeepsIt) {
  test::Harness h;
  h.cx.settings = kSample;
  ASSERT_TRUE(WriteStudentSettings(h.cx, " Bob "));
  EXPECT_EQ(h.locks.taken, std::vector<std::string>{(h.folder / "Bob.lock").string()}) << "the same lock as the records";
  const std::string before = ReadBytes(h.folder / "Bob.lgn");

  h.locks.keptElsewhere.insert((h.folder / "Bob.lock").string());
  h.cx.settings.NumIterations = 99;
  EXPECT_FALSE(WriteStudentSettings(h.cx, "Bob"));
  EXPECT_EQ(ReadBytes(h.folder / "Bob.lgn"), before);
  ASSERT_EQ(h.dialogs.messages.size(), 1u);
  EXPECT_EQ(h.dialogs.messages[0], "The settings of \"Bob\" could not be saved to \"" + (h.folder / "Bob.lgn").string() +
                                       "\" (the files were still in use by another copy of the program).");
}

TEST(SettingsFile, ValueLinesHaveSignPlaceAndTrailingBlank) {
  StudentSettings s;
  s.AnimSpeed = 24000;
  std::istringstream lines(FormatStudentSettings(s));
  std::string first;
  std::getline(lines, first);
  EXPECT_EQ(first, " 24000 \r");  // seven characters before CRLF
  s.AnimSpeed = -1;
  EXPECT_EQ(FormatStudentSettings(s).substr(0, 5), "-1 \r\n");
}

TEST(SettingsFile, NamesAreTrimmedAndEmptyIsTeacher) {
  EXPECT_EQ(StudentSettingsPath("/p", ""), "/p/teacher.lgn");
  EXPECT_EQ(StudentSettingsPath("/p", "   "), "/p/teacher.lgn");
  EXPECT_EQ(StudentSettingsPath("/p", "  Ann Lee "), "/p/Ann Lee.lgn");
  EXPECT_EQ(StudentSettingsPath("/p", "ann"), "/p/ann.lgn");

  test::Harness h;
  h.cx.settings = kSample;
  ASSERT_TRUE(WriteStudentSettings(h.cx, ""));
  EXPECT_TRUE(std::filesystem::exists(h.folder / "teacher.lgn"));
  h.cx.settings = StudentSettings{};
  ReadStudentSettings(h.cx, "  ");
  EXPECT_EQ(h.cx.settings, kSample);
}

TEST(SettingsFile, NamesThatWouldLeaveTheProgramFolderAreRefused) {
  for (const char* name : {"../x", "a/b", "..", ".", "a\\b", "tab\there", "nl\nx"}) {
    EXPECT_FALSE(StudentSettingsPath("/p", name).has_value()) << name;
  }
  test::Harness h;
  EXPECT_FALSE(WriteStudentSettings(h.cx, "../escape"));
  EXPECT_FALSE(std::filesystem::exists(h.folder.parent_path() / "escape.lgn"));
  EXPECT_EQ(h.dialogs.messages.size(), 1u);
}

TEST(SettingsFile, ReadingAcceptsLfLinesSpacesAndIgnoresExtraLines) {
  test::Harness h;
  WriteBytes(h.folder / "Ann.lgn", "-250\n  12\n2 \n\t9\n1\n2\n25\n1\n 7 \nextra\n99\n");
  ReadStudentSettings(h.cx, "Ann");
  EXPECT_EQ(h.cx.settings, kSample);
  EXPECT_TRUE(h.dialogs.messages.empty());
  EXPECT_FALSE(SettingsFileIsFaulty(h.cx, "Ann"));
}

struct MalformedCase {
  const char* what;
  const char* bytes;  // nullptr: no file at all
  StudentSettings expected;
  const char* mentioned;  // a piece of the message
};

class MalformedSettings : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedSettings, ProgramGoesOnWithDefaultsOneMessageAndTheFileKept) {
  const MalformedCase& c = GetParam();
  test::Harness h;
  h.cx.settings = StudentSettings{};
  h.cx.settings.AnimSpeed = 777;  // the speed in use
  const auto path = h.folder / "Ann.lgn";
  if (c.bytes) WriteBytes(path, c.bytes);
  ReadStudentSettings(h.cx, "Ann");
  EXPECT_EQ(h.cx.settings, c.expected);
  ASSERT_EQ(h.dialogs.messages.size(), 1u);
  EXPECT_NE(h.dialogs.messages[0].find(path.string()), std::string::npos) << h.dialogs.messages[0];
  EXPECT_NE(h.dialogs.messages[0].find(c.mentioned), std::string::npos) << h.dialogs.messages[0];
  EXPECT_TRUE(SettingsFileIsFaulty(h.cx, "Ann"));
  // Reading the same faulty file again does not nag.
  ReadStudentSettings(h.cx, "Ann");
  EXPECT_EQ(h.dialogs.messages.size(), 1u);
  EXPECT_EQ(std::filesystem::exists(path), c.bytes != nullptr);
  // Saving the options mends it.
  ASSERT_TRUE(WriteStudentSettings(h.cx, "Ann"));
  EXPECT_FALSE(SettingsFileIsFaulty(h.cx, "Ann"));
  ReadStudentSettings(h.cx, "Ann");
  EXPECT_EQ(h.cx.settings, c.expected);
  EXPECT_EQ(h.dialogs.messages.size(), 1u);
}

StudentSettings With(int speed, int iterations = 3, int music = 1, int left = 2, int right = 3, int visual = 1,
                     int visualInterval = 5, int audio = 1, int audioInterval = 10) {
  return StudentSettings{speed,
                         static_cast<std::int16_t>(iterations),
                         static_cast<std::int16_t>(music),
                         static_cast<std::int16_t>(left),
                         static_cast<std::int16_t>(right),
                         static_cast<std::int16_t>(visual),
                         static_cast<std::int16_t>(visualInterval),
                         static_cast<std::int16_t>(audio),
                         static_cast<std::int16_t>(audioInterval)};
}

INSTANTIATE_TEST_SUITE_P(
    Files, MalformedSettings,
    ::testing::Values(
        MalformedCase{"missing", nullptr, With(777), "missing"},
        MalformedCase{"empty", "", With(777), "line 1 (animation speed) is missing"},
        MalformedCase{"five values", " 100 \r\n 4 \r\n 2 \r\n 5 \r\n 6 \r\n", With(100, 4, 2, 5, 6),
                      "line 6 (switch image prompting) is missing"},
        MalformedCase{"not a number", " 100 \r\n four \r\n 2 \r\n 5 \r\n 6 \r\n 2 \r\n 9 \r\n 2 \r\n 20 \r\n",
                      With(100, 3, 2, 5, 6, 2, 9, 2, 20), "\"four\", which is not a whole number"},
        MalformedCase{"fraction", " 1.5 \r\n 4 \r\n 2 \r\n 5 \r\n 6 \r\n 2 \r\n 9 \r\n 2 \r\n 20 \r\n",
                      With(777, 4, 2, 5, 6, 2, 9, 2, 20), "line 1 (animation speed)"},
        MalformedCase{"out of range", " 2000000000 \r\n 0 \r\n 3 \r\n 10 \r\n -4 \r\n 2 \r\n 26 \r\n 2 \r\n 0 \r\n",
                      With(999999999, 1, 2, 9, 1, 2, 25, 2, 1), "outside 1 to 25: the nearest allowed value, 25, is used"},
        MalformedCase{"huge negative speed", " -99999999999 \r\n 4 \r\n 2 \r\n 5 \r\n 6 \r\n 2 \r\n 9 \r\n 2 \r\n 20 \r\n",
                      With(-1, 4, 2, 5, 6, 2, 9, 2, 20), "line 1 (animation speed)"},
        MalformedCase{"blank line", " 100 \r\n\r\n 2 \r\n 5 \r\n 6 \r\n 2 \r\n 9 \r\n 2 \r\n 20 \r\n",
                      With(100, 3, 2, 5, 6, 2, 9, 2, 20), "line 2 (repetitions per activity) is empty"}),
    [](const auto& info) {
      std::string name = info.param.what;
      for (char& c : name) {
        if (c == ' ') c = '_';
      }
      return name;
    });

// Each faulty line says what is used in its place: the default where the file gives no value,
// the nearest allowed value where it gives one out of range.
struct FaultWordingCase {
  const char* what;
  int speedInUse;
  const char* bytes;
  std::vector<std::string> lines;  // lines of the message, in order
};

class FaultWording : public ::testing::TestWithParam<FaultWordingCase> {};

TEST_P(FaultWording, DefaultsAndValuesBroughtIntoRangeAreToldApart) {
  const FaultWordingCase& c = GetParam();
  test::Harness h;
  h.cx.settings.AnimSpeed = c.speedInUse;
  WriteBytes(h.folder / "Ann.lgn", c.bytes);
  ReadStudentSettings(h.cx, "Ann");
  ASSERT_EQ(h.dialogs.messages.size(), 1u);
  std::vector<std::string> shown;
  std::istringstream message(h.dialogs.messages[0]);
  for (std::string line; std::getline(message, line);) shown.push_back(line);
  std::vector<std::string> expected = c.lines;
  expected[0].replace(expected[0].find("FOLDER"), 6, h.folder.string());
  EXPECT_EQ(shown, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Files, FaultWording,
    ::testing::Values(
        FaultWordingCase{"mixed", 777, " 100 \r\n 0 \r\n on \r\n 5 \r\n 6 \r\n 2 \r\n 26 \r\n",
                         {"The settings file \"FOLDER/Ann.lgn\" has faults:", "",
                          "- line 2 (repetitions per activity) holds 0, outside 1 to 9999: the nearest allowed value, 1, is used",
                          "- line 3 (background music) holds \"on\", which is not a whole number: the default, 1, is used",
                          "- line 7 (switch image prompt interval) holds 26, outside 1 to 25: the nearest allowed value, 25, is used",
                          "- line 8 (audio prompt) is missing: the default, 1, is used",
                          "- line 9 (audio prompt interval) is missing: the default, 10, is used", "",
                          "The file is written afresh when this student's options are saved."}},
        FaultWordingCase{"speed", 777, "\r\n 4 \r\n 2 \r\n 5 \r\n 6 \r\n 2 \r\n 9 \r\n 2 \r\n 20 \r\n",
                         {"The settings file \"FOLDER/Ann.lgn\" has faults:", "",
                          "- line 1 (animation speed) is empty: the speed in use, 777, is kept", "",
                          "The file is written afresh when this student's options are saved."}},
        FaultWordingCase{"speed too high", 777, " 2000000000 \r\n 4 \r\n 2 \r\n 5 \r\n 6 \r\n 2 \r\n 9 \r\n 2 \r\n 20 \r\n",
                         {"The settings file \"FOLDER/Ann.lgn\" has faults:", "",
                          "- line 1 (animation speed) holds 2000000000, outside 0 to 999999999: the nearest allowed value, 999999999, is used", "",
                          "The file is written afresh when this student's options are saved."}},
        FaultWordingCase{"speed never measured", -1, "fast\r\n 4 \r\n 2 \r\n 5 \r\n 6 \r\n 2 \r\n 9 \r\n 2 \r\n 20 \r\n",
                         {"The settings file \"FOLDER/Ann.lgn\" has faults:", "",
                          "- line 1 (animation speed) holds \"fast\", which is not a whole number: the default, -1 (speed not yet measured), is used", "",
                          "The file is written afresh when this student's options are saved."}}),
    [](const auto& info) {
      std::string name = info.param.what;
      for (char& c : name) {
        if (c == ' ') c = '_';
      }
      return name;
    });

// A line of 3 KB (a settings file may hold 4 KB), of letters or of digits, is named by its number and its beginning.
TEST(SettingsFile, ALongBadLineIsQuotedByItsBeginningOnly) {
  const std::string letters = "abcdefghij" + std::string(3'000, 'x');
  const std::string digits = "1234567890" + std::string(3'000, '7');
  for (const auto& [bytes, line] : {std::pair{" 100 \r\n 4 \r\n" + letters + "\r\n", "line 3 (background music)"},
                                    std::pair{" 100 \r\n" + digits + "\r\n", "line 2 (repetitions per activity)"}}) {
    test::Harness h;
    WriteBytes(h.folder / "Ann.lgn", bytes);
    ReadStudentSettings(h.cx, "Ann");
    ASSERT_EQ(h.dialogs.messages.size(), 1u);
    const std::string& message = h.dialogs.messages[0];
    EXPECT_LT(message.size(), 1000u) << line;
    EXPECT_NE(message.find(line), std::string::npos) << message;
    EXPECT_NE(message.find(bytes.find('a') != std::string::npos ? "abcdefghij" : "1234567890"), std::string::npos) << message;
  }
}

TEST(SettingsFile, UncalibratedSpeedStaysNegativeWhenTheFileGivesNone) {
  test::Harness h;
  h.cx.settings.AnimSpeed = -1;
  ReadStudentSettings(h.cx, "Nobody");
  EXPECT_EQ(h.cx.settings.AnimSpeed, -1);
}

}  // namespace
}  // namespace pv

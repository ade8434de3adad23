// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The presentation profile beside the settings file: the documented text, a student without
// one, faulty values.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "frontend/model/options_window.h"
#include "students/profile_file.h"
#include "students/student_settings.h"
#include "support/harness.h"

namespace pv {
namespace {

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

void SettingsFileFor(test::Harness& h, const std::string& name) {
  WriteBytes(h.folder / (name + ".lgn"), FormatStudentSettings(StudentSettings{1000, 3, 1, 2, 3, 1, 5, 1, 10}));
}

PresentationProfile Profile(int pace, StageColours stage, int speech, int music, int effects, ScanMode scanning, int tenths) {
  return {pace, stage, speech, music, effects, scanning, tenths};
}

TEST(ProfileFile, TheFileIsTheDocumentedTextAndReadsBackAsWritten) {
  const PresentationProfile p = Profile(5, StageColours::Black, 80, 0, 50, ScanMode::Automatic, 5);
  std::istringstream lines(FormatProfileFile(p));
  std::vector<std::string> settings;
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line[0] != ';') settings.push_back(line);
  }
  EXPECT_EQ(settings, (std::vector<std::string>{"[profile]", "RewardPace = 5", "Stage = black", "SpeechVolume = 80",
                                                "MusicVolume = 0", "EffectsVolume = 50", "Scanning = automatic",
                                                "ScanSeconds = 0.5"}));
  for (const PresentationProfile& sample :
       {PresentationProfile{}, p, Profile(10, StageColours::AsDesigned, 0, 100, 1, ScanMode::Automatic, 100),
        Profile(1, StageColours::Black, 100, 100, 100, ScanMode::TwoSwitches, 35)}) {
    test::Harness h;
    h.cx.profile = sample;
    ASSERT_TRUE(WriteProfile(h.cx, "Bob"));
    h.cx.profile = Profile(7, StageColours::Black, 1, 2, 3, ScanMode::Automatic, 77);
    ReadProfile(h.cx, "Bob");
    EXPECT_EQ(h.cx.profile, sample) << h.Read("Bob.profile");
    EXPECT_TRUE(h.dialogs.messages.empty());
  }
  // Written by hand: other blanks, capitals, a per cent sign, comments, CRLF, a missing setting.
  const ParsedProfile hand = ParseProfileFile(
      "; big pictures\r\n[Profile]\r\nrewardpace=5\r\nSTAGE =  Black ; for Ann\r\nSpeechVolume = 80 %\r\n"
      "musicvolume = 0%\r\nEffectsVolume=50\r\nScanning = Automatic\r\nScanSeconds = .5\r\n");
  EXPECT_TRUE(hand.problems.empty());
  EXPECT_EQ(hand.values, p);
}

TEST(ProfileFile, AStudentWithoutOneHasTheLessonsAsDesignedAndNoFileIsMade) {
  test::Harness h;
  SettingsFileFor(h, "Bob");
  h.cx.profile = Profile(7, StageColours::Black, 1, 2, 3, ScanMode::Automatic, 77);
  ReadStudentSettings(h.cx, "Bob");
  EXPECT_EQ(h.cx.profile, Profile(1, StageColours::AsDesigned, 100, 100, 100, ScanMode::TwoSwitches, 20));

  h.cx.CurrentStudent = "Bob";
  OptionsControls controls;
  LoadOptionsControls(h.cx, controls);
  SaveOptionsControls(h.cx, controls);
  EXPECT_FALSE(std::filesystem::exists(h.folder / "Bob.profile"));

  // A change on the page makes the file; taking it back keeps the file, now with the defaults.
  controls.Profile.RewardPace = 3;
  SaveOptionsControls(h.cx, controls);
  ReadStudentSettings(h.cx, "Bob");
  EXPECT_EQ(h.cx.profile.RewardPace, 3);
  controls.Profile.RewardPace = 1;
  SaveOptionsControls(h.cx, controls);
  EXPECT_EQ(h.Read("Bob.profile"), FormatProfileFile(PresentationProfile{}));
  EXPECT_TRUE(h.dialogs.messages.empty());
}

TEST(ProfileFile, FaultyValuesTakeTheirDefaultsInOneMessageNamingTheFile) {
  const PresentationProfile d;
  auto with = [](auto change) {
    PresentationProfile p;
    change(p);
    return p;
  };
  const struct {
    const char* name;
    std::string text;
    PresentationProfile expected;
    std::vector<std::string> told;
  } cases[] = {
      {"a pace of 0", "[profile]\nRewardPace = 0\nStage = black\n", with([](auto& p) { p.Stage = StageColours::Black; }),
       {"line 2 (RewardPace)", "\"0\"", "1 to 10", "the default, 1, is used"}},
      {"a pace of 11", "[profile]\nRewardPace = 11\n", d, {"\"11\""}},
      {"a pace with a fraction", "[profile]\nRewardPace = 2.5\n", d, {"2.5"}},
      {"a stage colour that is not offered", "[profile]\nStage = dark blue\n", d, {"dark blue", "\"as designed\""}},
      {"a volume over 100", "[profile]\nMusicVolume = 150\nSpeechVolume = 40\n", with([](auto& p) { p.SpeechVolume = 40; }),
       {"line 2 (MusicVolume)", "0 to 100 %", "100 %"}},
      {"a negative volume", "[profile]\nEffectsVolume = -10\n", d, {"EffectsVolume", "-10"}},
      {"an empty volume", "[profile]\nSpeechVolume =\n", d, {"line 2 (SpeechVolume) is empty"}},
      {"a scanning word that is not offered", "[profile]\nScanning = one switch\n", d, {"one switch", "\"two switches\""}},
      {"a scan under half a second", "[profile]\nScanning = automatic\nScanSeconds = 0.4\n",
       with([](auto& p) { p.Scanning = ScanMode::Automatic; }), {"line 3 (ScanSeconds)", "0.4", "2 seconds"}},
      {"a scan over ten seconds", "[profile]\nScanSeconds = 10.5\n", d, {"10.5"}},
      {"a scan in hundredths", "[profile]\nScanSeconds = 1.25\n", d, {"1.25"}},
      {"a setting that does not exist", "[profile]\nRewardSpeed = 3\n", d, {"RewardSpeed", "not a profile setting"}},
      {"a line that is no setting", "[profile]\nbig pictures please\n", d, {"line 2 is not a setting"}},
      {"bytes that are no text", std::string("\x00\xff\xfe[\x01=\x02\n", 8), d, {"line 1"}},
      {"a file far too large", "[profile]\n" + std::string(100000, ';') + "\n", d, {"is larger than 64 KB, the most a profile may be, and is not read"}},
  };
  for (const auto& c : cases) {
    test::Harness h;
    SettingsFileFor(h, "Bob");
    WriteBytes(h.folder / "Bob.profile", c.text);
    ReadStudentSettings(h.cx, "Bob");
    EXPECT_EQ(h.cx.profile, c.expected) << c.name;
    ASSERT_EQ(h.dialogs.messages.size(), 1u) << c.name;
    const std::string& message = h.dialogs.messages[0];
    EXPECT_NE(message.find((h.folder / "Bob.profile").string()), std::string::npos) << c.name << "\n" << message;
    for (const std::string& part : c.told) EXPECT_NE(message.find(part), std::string::npos) << c.name << "\n" << message;

    // Read again: told once, the file left as it is until the teacher saves.
    ReadStudentSettings(h.cx, "Bob");
    EXPECT_EQ(h.dialogs.messages.size(), 1u) << c.name;
    EXPECT_EQ(h.Read("Bob.profile"), c.text) << c.name;
    h.cx.CurrentStudent = "Bob";
    OptionsControls controls;
    LoadOptionsControls(h.cx, controls);
    SaveOptionsControls(h.cx, controls);
    const ParsedProfile now = ParseProfileFile(h.Read("Bob.profile"));
    EXPECT_TRUE(now.problems.empty()) << c.name;
    EXPECT_EQ(now.values, c.expected) << c.name;
  }
}

}  // namespace
}  // namespace pv

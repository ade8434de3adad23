// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The switch file beside the settings file: round trip, a student without one, faulty files.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <iostream>

#include "frontend/model/options_window.h"
#include "runtime/keys.h"
#include "students/student_settings.h"
#include "students/switch_file.h"
#include "support/harness.h"

namespace pv {
namespace {

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

constexpr SwitchInput kSpace{InputKind::Key, ' '};
constexpr SwitchInput kEnter{InputKind::Key, 13};

void SettingsFileFor(test::Harness& h, const std::string& name) {
  WriteBytes(h.folder / (name + ".lgn"), FormatStudentSettings(StudentSettings{1000, 3, 1, 2, 3, 1, 5, 1, 10}));
}

TEST(SwitchFile, RoundTripKeepsEveryKindOfInputAndBothTimes) {
  const SwitchSettings samples[] = {
      SwitchSettings{},
      {{{InputKind::Key, '1'}, {InputKind::MouseButton, kMouseLeft}}, {{InputKind::Key, '2'}}, 150, 300},
      {{{InputKind::Key, keys::kF1 + 6}}, {{InputKind::Key, keys::kF1 + 7}, {InputKind::Key, keys::kDown}}, 2000, 0},
      {{{InputKind::ControllerButton, kControllerA}, {InputKind::Key, ';'}},
       {{InputKind::JoystickButton, 0}, {InputKind::JoystickButton, 255}, {InputKind::MouseButton, kMouseMiddle}},
       0,
       2000},
  };
  for (const SwitchSettings& sample : samples) {
    test::Harness h;
    h.cx.switches = sample;
    ASSERT_TRUE(WriteSwitchSettings(h.cx, "Bob"));
    const std::string written = h.Read("Bob.switches");
    h.cx.switches = SwitchSettings{{kEnter}, {kSpace}, 7, 7};
    ReadSwitchSettings(h.cx, "Bob");
    EXPECT_EQ(h.cx.switches, sample) << written;
    ASSERT_TRUE(WriteSwitchSettings(h.cx, "Bob"));
    EXPECT_EQ(h.Read("Bob.switches"), written);
    EXPECT_TRUE(h.dialogs.messages.empty());
  }
}

TEST(SwitchFile, TheFileIsTheDocumentedText) {
  SwitchSettings s{{{InputKind::Key, '1'}, {InputKind::MouseButton, kMouseLeft}}, {{InputKind::JoystickButton, 2}}, 150, 0};
  std::istringstream lines(FormatSwitchFile(s));
  std::vector<std::string> settings;
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line[0] != ';') settings.push_back(line);
  }
  EXPECT_EQ(settings, (std::vector<std::string>{"[switches]", "step = key 1, mouse left", "select = joystick button 3",
                                                "acceptance_ms = 150", "release_ms = 0"}));
  // Written by hand, with other blanks, capitals, comments and CRLF, it reads the same.
  const ParsedSwitches hand = ParseSwitchFile(
      "; my switches\r\n[Switches]\r\nSTEP=Key 1 ,  Mouse  Left ; the big red one\r\nselect = joystick button 3\r\n"
      "# times\r\nacceptance_ms =150\r\n");
  EXPECT_TRUE(hand.problems.empty());
  EXPECT_EQ(hand.values, s);
}

TEST(SwitchFile, AStudentWithoutOneHasTheSpaceBarAndEnterAndNoFileIsMade) {
  test::Harness h;
  SettingsFileFor(h, "Bob");
  h.cx.switches = SwitchSettings{{{InputKind::Key, '1'}}, {{InputKind::Key, '2'}}, 500, 500};
  ReadStudentSettings(h.cx, "Bob");
  EXPECT_EQ(h.cx.switches.step, std::vector<SwitchInput>{kSpace});
  EXPECT_EQ(h.cx.switches.select, std::vector<SwitchInput>{kEnter});
  EXPECT_EQ(h.cx.switches.acceptanceMs, 0);
  EXPECT_EQ(h.cx.switches.releaseMs, 0);
  Form_KeyDown(h.cx, kKeySpace);
  EXPECT_EQ(h.cx.win.LeftPressed, 1);

  // Saving options that leave the switches as they are makes no switch file.
  h.cx.CurrentStudent = "Bob";
  OptionsControls controls;
  LoadOptionsControls(h.cx, controls);
  SaveOptionsControls(h.cx, controls);
  EXPECT_FALSE(std::filesystem::exists(h.folder / "Bob.switches"));
  EXPECT_TRUE(h.dialogs.messages.empty());
}

TEST(SwitchFile, FaultySettingsTakeTheirDefaultsInOneMessageAndTheFileWaitsForASave) {
  const SwitchSettings defaults;
  const SwitchInput one{InputKind::Key, '1'};
  const std::string huge = "[switches]\n" + std::string(100000, ';') + "\nstep = key 1\n";
  const struct {
    const char* name;
    std::string text;
    SwitchSettings expected;
    std::vector<std::string> told;  // each appears in the one message
  } cases[] = {
      {"a misspelt key", "[switches]\nstep = key Spcae\nselect = key 1\n", {defaults.step, {one}, 0, 0}, {"line 2 (step)", "key Spcae"}},
      {"an empty input list", "[switches]\nstep =\n", defaults, {"line 2 (step) is empty"}},
      {"one bad item spoils the list", "[switches]\nselect = mouse left, banana\n", defaults, {"banana"}},
      {"an acceptance time over 2000", "[switches]\nstep = key 1\nacceptance_ms = 5000\n", {{one}, defaults.select, 0, 0},
       {"line 3 (acceptance_ms) holds 5000, outside 0 to 2000"}},
      {"a negative release time", "[switches]\nrelease_ms = -5\n", defaults, {"release_ms", "-5"}},
      {"a time that is no number", "[switches]\nrelease_ms = fast\nacceptance_ms = 20\n", {defaults.step, defaults.select, 20, 0},
       {"fast"}},
      {"one input for both switches", "[switches]\nstep = key 1\nselect = mouse left, key 1\n", defaults,
       {"key 1 to both switches"}},
      {"the default of one switch is the other's input", "[switches]\nstep = key Enter\nselect = nothing at all\n", defaults,
       {"nothing at all", "key Enter to both switches"}},
      {"a line that is no setting", "[switches]\nstep = key 1\nthe red one is step\n", {{one}, defaults.select, 0, 0},
       {"line 3 is not a setting"}},
      {"a setting that does not exist", "[switches]\nacceptence_ms = 300\n", defaults, {"acceptence_ms"}},
      {"bytes that are no text", std::string("\x00\xff\xfe[\x01=\x02\n", 8), defaults, {"line 1"}},
      {"a file far too large", huge, defaults, {"is larger than 64 KB, the most a switch file may be, and is not read"}},
  };
  for (const auto& c : cases) {
    test::Harness h;
    SettingsFileFor(h, "Bob");
    WriteBytes(h.folder / "Bob.switches", c.text);
    ReadStudentSettings(h.cx, "Bob");
    EXPECT_EQ(h.cx.switches, c.expected) << c.name;
    ASSERT_EQ(h.dialogs.messages.size(), 1u) << c.name;
    const std::string& message = h.dialogs.messages[0]; std::cerr << "=== " << message << "\n";
    EXPECT_NE(message.find((h.folder / "Bob.switches").string()), std::string::npos) << c.name << "\n" << message;
    for (const std::string& part : c.told) EXPECT_NE(message.find(part), std::string::npos) << c.name << "\n" << message;

    // Read again (the menu and the logon read the record often): told once, nothing written.
    ReadStudentSettings(h.cx, "Bob");
    EXPECT_EQ(h.dialogs.messages.size(), 1u) << c.name;
    EXPECT_EQ(h.Read("Bob.switches"), c.text) << c.name;

    // The teacher saves the student's options: the file is written afresh and reads clean.
    h.cx.CurrentStudent = "Bob";
    OptionsControls controls;
    LoadOptionsControls(h.cx, controls);
    SaveOptionsControls(h.cx, controls);
    const ParsedSwitches now = ParseSwitchFile(h.Read("Bob.switches"));
    EXPECT_TRUE(now.problems.empty()) << c.name;
    EXPECT_EQ(now.values, c.expected) << c.name;
    EXPECT_EQ(h.dialogs.messages.size(), 1u) << c.name;
  }
}

TEST(SwitchFile, AFileThatCannotBeReadIsToldAndLeftAlone) {
  test::Harness h;
  SettingsFileFor(h, "Bob");
  std::filesystem::create_directories(h.folder / "Bob.switches");
  ReadStudentSettings(h.cx, "Bob");
  EXPECT_EQ(h.cx.switches, SwitchSettings{});
  ASSERT_EQ(h.dialogs.messages.size(), 1u);
  EXPECT_NE(h.dialogs.messages[0].find("Bob.switches\" is not a regular file and is left alone"), std::string::npos) << h.dialogs.messages[0];
  EXPECT_TRUE(std::filesystem::is_directory(h.folder / "Bob.switches"));
}

}  // namespace
}  // namespace pv

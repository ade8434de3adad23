// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The switch file is INI text as QSettings knows it: QSettings reads what the program
// writes, and the program reads what QSettings writes.

#include <gtest/gtest.h>

#include <QSettings>
#include <QStringList>
#include <fstream>
#include <sstream>

#include "students/switch_file.h"
#include "support/harness.h"

namespace pv {
namespace {

const SwitchSettings kSample{{{InputKind::Key, '1'}, {InputKind::MouseButton, kMouseLeft}},
                             {{InputKind::JoystickButton, 2}},
                             150,
                             300};

TEST(SwitchFileAndQSettings, QSettingsReadsTheProgramsFile) {
  test::Harness h;
  h.cx.switches = kSample;
  ASSERT_TRUE(WriteSwitchSettings(h.cx, "Bob"));
  QSettings file(QString::fromStdString((h.folder / "Bob.switches").string()), QSettings::IniFormat);
  ASSERT_EQ(file.status(), QSettings::NoError);
  EXPECT_EQ(file.value("switches/step").toStringList(), (QStringList{"key 1", "mouse left"}));
  EXPECT_EQ(file.value("switches/select").toStringList(), QStringList{"joystick button 3"});
  EXPECT_EQ(file.value("switches/acceptance_ms").toInt(), 150);
  EXPECT_EQ(file.value("switches/release_ms").toInt(), 300);
  EXPECT_EQ(file.allKeys().size(), 4);
}

TEST(SwitchFileAndQSettings, TheProgramReadsAFileQSettingsWrote) {
  test::Harness h;
  {
    QSettings file(QString::fromStdString((h.folder / "Bob.switches").string()), QSettings::IniFormat);
    file.beginGroup("switches");
    file.setValue("step", QStringList{"key 1", "mouse left"});
    file.setValue("select", QString("joystick button 3"));
    file.setValue("acceptance_ms", 150);
    file.setValue("release_ms", 300);
    file.endGroup();
    file.sync();
    ASSERT_EQ(file.status(), QSettings::NoError);
  }
  ReadSwitchSettings(h.cx, "Bob");
  EXPECT_EQ(h.cx.switches, kSample);
  EXPECT_TRUE(h.dialogs.messages.empty());
}

}  // namespace
}  // namespace pv

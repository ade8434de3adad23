// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Parvendal: wires the desktop platform into the core and opens the first window.

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <tuple>
#include <vector>

#include "app/command_line.h"
#include "frontend/focus_ring.h"
#include "frontend/front_end.h"
#include "frontend/model/media_folder.h"
#include "platform/desktop/audio_device.h"
#include "platform/desktop/desktop_platform.h"
#include "platform/desktop/desktop_translation.h"
#include "state/context.h"
#include "students/data_folder.h"
#include "students/system_settings.h"

namespace {

constexpr const char* kNoDisplay = "Parvendal needs a graphical display; none was found.";
constexpr const char* kDisplayFailed = "Parvendal needs a graphical display; it could not be opened.";

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

bool HasEnv(const char* name) { return !Env(name).empty(); }

// The folder of the running executable, as the kernel knows it (links resolved), as Qt
// finds it too; before the application starts, so that --help can name the settings file.
std::string ExecutableFolder() {
  std::error_code failed;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", failed);
  return failed ? std::string(".") : executable.parent_path().string();
}

// Where the program finds its media and keeps the students' files.
pv::FolderChoice Folders(pv::Files& files, const std::string& executableFolder, const pv::CommandLine& line,
                         const pv::SystemSettingsFile& system) {
  pv::FolderFacts facts;
  facts.executableFolder = executableFolder;
  facts.optionDataFolder = line.dataFolder;
  facts.environmentDataFolder = Env("PARVENDAL_DATA");
  facts.system = system;
  facts.xdgDataHome = Env("XDG_DATA_HOME");
  facts.home = Env("HOME");
  return pv::ChooseFolders(files, facts);
}

// Qt ends the program with a fatal message (and a core dump) when it cannot open the
// display. While the application starts, its messages are held back: on failure only our
// one line is printed, on success they are passed on.
bool gStarting = true;
QtMessageHandler gQtHandler = nullptr;
std::vector<std::tuple<QtMsgType, QString>> gHeldBack;

void PassOn(QtMsgType type, const QMessageLogContext& where, const QString& text) {
  if (gQtHandler) {
    gQtHandler(type, where, text);
  } else {
    std::fprintf(stderr, "%s\n", qPrintable(text));
  }
}

void StartupMessages(QtMsgType type, const QMessageLogContext& where, const QString& text) {
  if (!gStarting) {
    PassOn(type, where, text);
  } else if (type == QtFatalMsg) {
    std::fprintf(stderr, "%s\n", kDisplayFailed);
    std::_Exit(1);
  } else {
    gHeldBack.emplace_back(type, text);
  }
}

void StartupDone() {
  gStarting = false;
  for (const auto& [type, text] : gHeldBack) PassOn(type, QMessageLogContext(), text);
  gHeldBack.clear();
}

}  // namespace

int main(int argc, char** argv) {
  const std::string executableFolder = ExecutableFolder();
  const std::string systemSettingsPath = pv::SystemSettingsPath(executableFolder);
  const pv::CommandLine line = pv::ParseCommandLine(argc, argv, systemSettingsPath);
  if (!line.run) {
    std::fputs(line.message.c_str(), line.toStandardError ? stderr : stdout);
    return line.exitCode;
  }
  if (!HasEnv("DISPLAY") && !HasEnv("WAYLAND_DISPLAY") && !HasEnv("QT_QPA_PLATFORM")) {
    std::fprintf(stderr, "%s\n", kNoDisplay);
    return 1;
  }
  gQtHandler = qInstallMessageHandler(StartupMessages);
  QApplication app(argc, argv);
  StartupDone();
  pv::NameTheProgram();
  pv::FrameTheFocusInMessageBoxes();

  pv::DesktopPlatform platform;
  pv::DesktopAudio audio;
  pv::Context cx;
  platform.Install(cx.platform);
  cx.platform.audio = &audio;

  pv::SystemSettingsFile system = pv::ReadSystemSettings(*cx.platform.files, systemSettingsPath);
  // Before the first message, so that every message is in the chosen language; the settings
  // file is read again then, for its own faults are told in it too.
  const std::string language = pv::ChooseLanguage({line.language, pv::LocaleFromEnvironment(), system.settings.language});
  if (!pv::UseLanguage(language, Folders(*cx.platform.files, executableFolder, line, system).media) && !line.language.empty()) {
    std::fprintf(stderr, "parvendal: There is no translation for the language '%s'; the windows are in English.\n",
                 line.language.c_str());
  }
  if (language != "en") system = pv::ReadSystemSettings(*cx.platform.files, systemSettingsPath);
  if (!pv::UseFolders(cx, Folders(*cx.platform.files, executableFolder, line, system))) return 1;
  pv::EnterMediaFolder(cx);

  auto frontEnd = pv::ShowMainMenu(cx, platform.presenter());
  // Once the menu is up: reading the icon's pictures of every size would hold the window back.
  QTimer::singleShot(0, [&cx] { pv::GiveTheProgramItsIcon(cx.MediaFolder); });
  frontEnd->StartControllersWith([&platform] { platform.StartControllers(); });
  return QApplication::exec();
}

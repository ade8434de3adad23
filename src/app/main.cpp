// Parvendal: wires the desktop platform into the core and opens the first window.

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <tuple>
#include <vector>

#include "frontend/front_end.h"
#include "platform/desktop/audio_device.h"
#include "platform/desktop/desktop_platform.h"
#include "state/context.h"

namespace {

constexpr const char* kNoDisplay = "Parvendal needs a graphical display; none was found.";
constexpr const char* kDisplayFailed = "Parvendal needs a graphical display; it could not be opened.";

bool HasEnv(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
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
  if (!HasEnv("DISPLAY") && !HasEnv("WAYLAND_DISPLAY") && !HasEnv("QT_QPA_PLATFORM")) {
    std::fprintf(stderr, "%s\n", kNoDisplay);
    return 1;
  }
  gQtHandler = qInstallMessageHandler(StartupMessages);
  QApplication app(argc, argv);
  StartupDone();
  QApplication::setApplicationName(pv::kProgramTitle);
  QApplication::setApplicationDisplayName(pv::kProgramTitle);
  QApplication::setDesktopFileName("org.parvendal.Parvendal");

  pv::DesktopPlatform platform;
  pv::DesktopAudio audio;
  pv::Context cx;
  platform.Install(cx.platform);
  cx.platform.audio = &audio;

  // Every file lies in the program folder, which is also the working folder.
  cx.ProgramFolder = QCoreApplication::applicationDirPath().toStdString();
  std::error_code failed;
  std::filesystem::current_path(cx.ProgramFolder, failed);

  auto frontEnd = pv::ShowMainMenu(cx, platform.presenter());
  return QApplication::exec();
}

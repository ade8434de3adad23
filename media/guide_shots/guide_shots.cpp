// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// guide_shots PROGRAM_FOLDER SOUND_MANIFEST WORK_FOLDER
// Takes the screenshots of the teacher's guide from the real windows and activities and
// writes them as PNGs into the program folder. Runs without a display or a sound card (on
// Qt's offscreen platform, with no audio at all); the windows work on a sample folder made
// in WORK_FOLDER, so the program folder's own students are never touched.

#include <QApplication>
#include <QPixmap>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <stdexcept>

#include "quiet_platform.h"
#include "sample_folder.h"
#include "shots.h"

namespace pv::guide {

void Session::Save(const QImage& picture, const std::string& name, int maxWidth) const {
  QImage image = picture.convertToFormat(QImage::Format_RGB32);
  if (image.width() > maxWidth) image = image.scaledToWidth(maxWidth, Qt::SmoothTransformation);
  const std::filesystem::path file = out / name;
  if (image.isNull() || !image.save(QString::fromStdString(file.string()), "PNG")) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

void Session::SaveWindow(QWidget* window, const std::string& name) const {
  QCoreApplication::processEvents();
  Save(window->grab().toImage(), name);
}

namespace {

// The offscreen platform says, for every window, which window-manager calls it has no use
// for; nothing else it says is dropped.
void QuietAboutTheOffscreenPlatform(QtMsgType type, const QMessageLogContext& where, const QString& text) {
  if (text.startsWith(QLatin1String("This plugin does not support"))) return;
  std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, where, text)));
}

}  // namespace

}  // namespace pv::guide

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: guide_shots PROGRAM_FOLDER SOUND_MANIFEST WORK_FOLDER\n");
    return 2;
  }
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(pv::guide::QuietAboutTheOffscreenPlatform);
  QApplication app(argc, argv);
  try {
    namespace fs = std::filesystem;
    const fs::path programFolder = fs::absolute(argv[1]);
    const fs::path sampleFolder = fs::absolute(argv[3]) / "sample";
    pv::guide::PrepareSampleFolder(programFolder, argv[2], sampleFolder);

    pv::guide::QuietPlatform platform;
    pv::Context cx;
    platform.Install(cx.platform);
    cx.MediaFolder = sampleFolder.string();
    cx.DataFolder = sampleFolder.string();
    pv::guide::WriteSampleReport(cx, platform.clock);

    const pv::guide::Session session{cx, platform, programFolder};
    pv::guide::ShootMainMenu(session);
    pv::guide::ShootActivitySelection(session);
    pv::guide::ShootActivity(session);
    pv::guide::ShootOptions(session);
    pv::guide::ShootSwitchCheck(session);
    pv::guide::ShootPresentation(session);
    pv::guide::ShootReport(session);
    pv::guide::ShootProgress(session);
    for (const std::string& text : platform.dialogs.messages) {
      std::fprintf(stderr, "guide_shots: unexpected message: %s\n", text.c_str());
    }
    if (!platform.dialogs.messages.empty()) throw std::runtime_error("a message came up while the shots were taken");
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "guide_shots: %s\n", failure.what());
    return 1;
  }
  return 0;
}

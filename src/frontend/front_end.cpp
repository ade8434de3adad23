// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/front_end.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QTimer>

#include "frontend/form_options.h"
#include "frontend/form_seg_list.h"
#include "frontend/form_splash.h"
#include "frontend/hidden_window_memory.h"
#include "frontend/main_form.h"
#include "platform/desktop/memory_return.h"
#include "runtime/driver.h"
#include "runtime/run_end_message.h"
#include "state/context.h"

namespace pv {

namespace {

// The desktop entry's name, and the icon's.
constexpr const char* kIconName = "org.parvendal.Parvendal";

}  // namespace

FrontEnd::FrontEnd(Context& cx, StagePresenter& presenter) : cx_(cx), presenter_(presenter) {
  FormSplash::Navigation navigation;
  navigation.toSelection = [this] { ShowSelection(); };
  navigation.toOptions = [this] { ShowOptions(); };
  navigation.exitProgram = [this] { ExitProgram(); };
  splash_ = std::make_unique<FormSplash>(cx_, navigation);
  ReleaseBackingStoreWhenHidden(splash_.get());
}

FrontEnd::~FrontEnd() = default;

void FrontEnd::ShowMainMenu() { splash_->ShowAndActivate(); }

void FrontEnd::ShowSelection() {
  if (!selection_) {
    FormSegList::Navigation navigation;
    navigation.toMainMenu = [this] {
      ShowMainMenu();
      selection_->hide();
    };
    navigation.startActivities = [this] { StartActivities(); };
    selection_ = std::make_unique<FormSegList>(cx_, navigation);
    ReleaseBackingStoreWhenHidden(selection_.get());
  }
  selection_->ShowAndActivate();
  splash_->hide();
  QCoreApplication::processEvents();
}

void FrontEnd::ShowOptions() {
  // One options window for the program's life: "Main Menu" may be clicked while its
  // speed display still runs further down the stack, so it is hidden, never destroyed.
  if (startControllers_) startControllers_();
  if (!options_) {
    options_ = std::make_unique<FormOptions>(cx_, [this] { ShowMainMenu(); });
    ReleaseBackingStoreWhenHidden(options_.get());
  }
  options_->ShowAndActivate();
  splash_->hide();
  QCoreApplication::processEvents();
}

void FrontEnd::StartActivities() {
  if (activities_) return;  // a run is already on
  if (startControllers_) startControllers_();
  activities_ = std::make_unique<MainForm>(cx_, presenter_, [this] {
    // Called from inside the activity window; it closes itself right after.
    QTimer::singleShot(0, splash_.get(), [this] { RunEnded(); });
  });
  selection_->hide();
  activities_->ShowActivities();
}

void FrontEnd::RunEnded() {
  activities_.reset();
  ReleaseActivityMemory(cx_);
  GiveBackFreedMemory();
  selection_->ShowAndActivate();
  const std::string told = TakeRunEndMessage(cx_.run);
  if (!told.empty()) cx_.platform.dialogs->ShowMessage(told, kProgramTitle);
}

void FrontEnd::ExitProgram() {
  // Nothing is saved: every change was stored when it was made.
  if (options_) options_->hide();
  if (selection_) selection_->hide();
  splash_->hide();
  QCoreApplication::exit(0);
}

void NameTheProgram() {
  QApplication::setApplicationName(kProgramTitle);
  QApplication::setApplicationDisplayName(kProgramTitle);
  QApplication::setDesktopFileName(kIconName);
}

void GiveTheProgramItsIcon(const std::string& mediaFolder) {
  const QDir theme(QString::fromStdString(mediaFolder) + "/../icons/hicolor");
  QIcon icon;
  for (const QFileInfo& size : theme.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
    // Read as the PNGs they are: left to guess, Qt's reader would first load every image
    // plugin there is, and the libraries they bring (Qt Svg among them).
    QImageReader reader(size.filePath() + "/apps/" + kIconName + ".png", "png");
    reader.setAutoDetectImageFormat(false);
    const QImage picture = reader.read();
    if (!picture.isNull()) icon.addPixmap(QPixmap::fromImage(picture));
  }
  if (icon.isNull()) icon = QIcon::fromTheme(kIconName);
  if (!icon.isNull()) QApplication::setWindowIcon(icon);
}

std::unique_ptr<FrontEnd> ShowMainMenu(Context& cx, StagePresenter& presenter) {
  auto frontEnd = std::make_unique<FrontEnd>(cx, presenter);
  QTimer::singleShot(0, frontEnd->Splash(), [f = frontEnd.get()] { f->ShowMainMenu(); });
  return frontEnd;
}

}  // namespace pv

// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/form_splash.h"

#include <QDialog>
#include <QListWidget>
#include <QPushButton>

#include "base/translation.h"
#include "frontend/program_drawing.h"
#include "frontend/progress_window_module.h"
#include "frontend/window_support.h"
#include "state/context.h"
#include "ui_form_splash.h"

namespace pv {

namespace {

// Pictures of the menu buttons; a button without its picture still shows its name.
struct MenuPicture {
  QPushButton* Ui::FormSplash::*button;
  const char* name;  // of the drawing, and of the picture shown without it
};

constexpr MenuPicture kMenuPictures[] = {
    {&Ui::FormSplash::ImgButSplashStart, "ui_button_start"},
    {&Ui::FormSplash::ImgButSplashOptions, "ui_button_options"},
    {&Ui::FormSplash::ImgSplashData, "ui_button_student_data"},
    {&Ui::FormSplash::ImgButSplashUG, "ui_button_user_guide"},
    {&Ui::FormSplash::ImgButSplashExit, "ui_button_exit"},
};

}  // namespace

FormSplash::FormSplash(Context& cx, Navigation navigation, QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::FormSplash>()), cx_(cx), navigation_(std::move(navigation)), model_(this) {
  ui_->setupUi(this);
  PicCalibrate_ = new QFrame(ui_->PicBackCalibrate);
  PicCalibrate_->setObjectName("PicCalibrate");
  PicCalibrate_->setStyleSheet("background-color: yellow;");
  PicCalibrate_->setGeometry(kCalibrationStartTwips / kTwipsPerPixel, 10, 10, 10);
  for (const MenuPicture& picture : kMenuPictures) {
    const QIcon icon = ProgramDrawingIcon(cx_, picture.name);
    if (!icon.isNull()) (ui_.get()->*picture.button)->setIcon(icon);
  }
  const QPixmap banner = ProgramDrawingPixmap(cx_, "ui_banner", devicePixelRatioF());
  if (!banner.isNull()) ui_->ImageBanner->setPixmap(banner);
  ui_->ImageBanner->setAccessibleName("Parvendal");
  ui_->LabelDataFolder->setText(Text(DataFolderNote(cx_.DataFolder, cx_.DataFolderOrigin)));
  ui_->LabelAcknowledgement->setText(ui_->LabelAcknowledgement->text() + "\n\n" +
                                     Text(Translate("MainMenu", kCopyrightNotice)) + " " +
                                     Text(Translate("MainMenu", kLicenceNotice)));
  PrepareForKeyboardAndScreenReaders(this);
  Connect();
}

FormSplash::~FormSplash() = default;

void FormSplash::Connect() {
  connect(ui_->ImgButSplashStart, &QPushButton::clicked, this, [this] {
    model_.ImgButSplashStart_Click(cx_);
    ui_->ListLogon->setFocus();
  });
  connect(ui_->ImgButSplashOptions, &QPushButton::clicked, this, [this] {
    if (navigation_.toOptions) navigation_.toOptions();
  });
  connect(ui_->ImgSplashData, &QPushButton::clicked, this, [this] { model_.ImgSplashData_Click(cx_); });
  connect(ui_->ImgButSplashUG, &QPushButton::clicked, this, [this] { model_.ImgButSplashUG_Click(cx_); });
  connect(ui_->ImgButSplashExit, &QPushButton::clicked, this, [this] {
    if (navigation_.exitProgram) navigation_.exitProgram();
  });
  OnHighlightChanged(ui_->ListLogon, [this](int row) { model_.ListLogon_Click(cx_, row); });
  OnHighlightChanged(ui_->ListLogon2, [this](int row) { model_.ListLogon2.selected = row; });
  connect(ui_->CmdLogonContinue, &QPushButton::clicked, this, [this] {
    model_.CmdLogonContinue_Click();
    if (navigation_.toSelection) navigation_.toSelection();
  });
  connect(ui_->CmdLogonBack, &QPushButton::clicked, this, [this] { model_.CmdLogonBack_Click(); });
  connect(ui_->TextAddLogon, &QLineEdit::textEdited, this, [this](const QString& text) { model_.TextAddLogon = text.toStdString(); });
  connect(ui_->TextAddLogon, &QLineEdit::returnPressed, ui_->CmdButAddLogon, &QPushButton::click);
  connect(ui_->CmdButAddLogon, &QPushButton::clicked, this, [this] { model_.CmdButAddLogon_Click(cx_); });
  connect(ui_->CmdDeleteLogon, &QPushButton::clicked, this, [this] { model_.CmdDeleteLogon_Click(cx_); });
  connect(ui_->CmdViewStudentData, &QPushButton::clicked, this, [this] { model_.CmdViewStudentData_Click(cx_); });
  connect(ui_->CmdSpreadsheet, &QPushButton::clicked, this, [this] { model_.CmdSpreadsheet_Click(cx_); });
  connect(ui_->CmdProgress, &QPushButton::clicked, this, [this] {
    if (const std::optional<std::string> student = model_.CmdProgress_Click(cx_)) ShowProgress(*student);
  });
  connect(ui_->CmdStudentBack, &QPushButton::clicked, this, [this] { model_.CmdStudentBack_Click(cx_); });
}

void FormSplash::ShowAndActivate() {
  // Activation belongs to a showing, not to Qt's window activation, which also comes
  // whenever a message box closes.
  if (activating_) return;
  activating_ = true;
  // With no panel to show yet (the first start shows the calibration's message first), the
  // window waits until one is placed: an empty window would come up in a corner.
  if (model_.panel != SplashPanel::None) ShowWindow();
  const Activation result = model_.Form_Activate(cx_);
  activating_ = false;
  if (result == Activation::ScreenTooSmall && navigation_.exitProgram) {
    navigation_.exitProgram();
    return;
  }
  ui_->ImgButSplashStart->setFocus();
}

QWidget* FormSplash::PanelWidget(SplashPanel panel) const {
  switch (panel) {
    case SplashPanel::FrameMain: return ui_->FrameMain;
    case SplashPanel::FrameStartLogon: return ui_->FrameStartLogon;
    case SplashPanel::FrameStudent: return ui_->FrameStudent;
    case SplashPanel::FrameInitSpeed: return ui_->FrameInitSpeed;
    case SplashPanel::None: break;
  }
  return nullptr;
}

void FormSplash::Refresh() {
  ShowList(ui_->ListLogon, model_.ListLogon);
  ShowList(ui_->ListLogon2, model_.ListLogon2);
  if (ui_->TextAddLogon->text().toStdString() != model_.TextAddLogon) ui_->TextAddLogon->setText(Text(model_.TextAddLogon));
  ui_->TextCalibSpeed->setText(Text(model_.TextCalibSpeed));
  CalibrationPictureMoved();
  if (model_.panel == shownPanel_) return;
  shownPanel_ = model_.panel;
  // Between two panels the window keeps its place rather than shrinking to nothing.
  if (model_.panel == SplashPanel::None) return;
  for (SplashPanel p : {SplashPanel::FrameMain, SplashPanel::FrameStartLogon, SplashPanel::FrameStudent, SplashPanel::FrameInitSpeed}) {
    PanelWidget(p)->setVisible(p == model_.panel);
  }
  CentreOnScreen(this);
  if (activating_ && !isVisible()) ShowWindow();
}

void FormSplash::ShowWindow() {
  show();
  raise();
  activateWindow();
}

void FormSplash::ShowProgress(const std::string& student) {
  const ProgressWindowModule& windows = ProgressWindows();
  if (!windows.make) {
    cx_.platform.dialogs->ShowMessage(
        tr("The progress window cannot be opened on this computer (%1). The students' files are not changed.")
            .arg(Text(windows.problem))
            .toStdString(),
        kProgramTitle);
    return;
  }
  QDialog* window = windows.make(cx_, student, this);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowModality(Qt::WindowModal);
  window->show();
  CentreOnScreen(window);
}

void FormSplash::CalibrationPictureMoved() {
  PicCalibrate_->move(model_.PicCalibrateLeft / kTwipsPerPixel, PicCalibrate_->y());
}

}  // namespace pv

// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/switch_pages.h"

#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include "frontend/window_support.h"
#include "platform/desktop/qt_switch_input.h"
#include "state/context.h"
#include "students/profile_file.h"
#include "ui_switch_pages.h"

namespace pv {

namespace {

// The check's lights look at the acceptance time this often.
constexpr int kCheckTickMs = 10;

void ShowText(QLabel* label, const std::string& text) {
  label->setText(Text(text));
  label->setAccessibleName(Text(text));
}

void ShowInputList(QListWidget* list, const std::vector<SwitchInput>& inputs) {
  const QSignalBlocker quiet(list);
  const int row = list->currentRow();
  list->clear();
  for (const SwitchInput& input : inputs) list->addItem(Text(InputName(input)));
  list->setCurrentRow(std::min(row, list->count() - 1));
}

// How a light shows each state: a shape, words and a colour, so that none of them alone
// has to be told apart.
struct LightLook {
  const char* shape;
  const char* words;   // what happened
  const char* detail;  // why, on a line of its own
  const char* style;
};

LightLook LookOf(CheckLight light) {
  switch (light) {
    case CheckLight::Waiting:  // yellow, as the activities' switch pictures flash
      return {"\u25D4", QT_TRANSLATE_NOOP("pv::SwitchPages", "waiting"), "", "background-color: #ffd800; color: black; border: 4px dashed black;"};
    case CheckLight::Counted:
      return {"\u2714", QT_TRANSLATE_NOOP("pv::SwitchPages", "counted"), "", "background-color: #1d7a33; color: white; border: 4px solid white; border-radius: 40px;"};
    case CheckLight::IgnoredShort:
      return {"\u25B2", QT_TRANSLATE_NOOP("pv::SwitchPages", "ignored"), QT_TRANSLATE_NOOP("pv::SwitchPages", "too short"), "background-color: #ff9f1a; color: black; border: 4px solid white;"};
    case CheckLight::IgnoredSoon:
      return {"\u25A0", QT_TRANSLATE_NOOP("pv::SwitchPages", "ignored"), QT_TRANSLATE_NOOP("pv::SwitchPages", "too soon"), "background-color: #b3003c; color: white; border: 4px double white;"};
    case CheckLight::Off: break;
  }
  return {"\u25CB", QT_TRANSLATE_NOOP("pv::SwitchPages", "no press yet"), "", "background-color: #303030; color: #d0d0d0; border: 4px solid #606060;"};
}

void ShowLight(QLabel* light, SwitchSide side, const SwitchCheckSide& check) {
  const QString name = Text(SwitchName(side));
  const LightLook look = LookOf(check.light);
  const QString words = SwitchPages::tr(look.words);
  QString detail = check.held ? SwitchPages::tr("held") : QString();
  if (*look.detail) detail = check.held ? SwitchPages::tr("%1, held").arg(SwitchPages::tr(look.detail)) : SwitchPages::tr(look.detail);
  light->setText(name + "\n" + QString::fromUtf8(look.shape) + " " + words + "\n" + detail);
  light->setAccessibleName(SwitchPages::tr("%1 switch: %2").arg(name, words) +
                           (*look.detail ? ": " : detail.isEmpty() ? "" : ", ") + detail);
  light->setStyleSheet(QString(look.style) + " font-size: 20pt; font-weight: bold;");
}

// The keys that move the focus on the page; never switches on it.
bool IsFocusKey(const QKeyEvent& key) {
  return key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab || key.key() == Qt::Key_Escape;
}

QString Counts(const SwitchCheckSide& check) {
  return SwitchPages::tr("Counted %1, ignored %2").arg(check.accepted).arg(check.ignored);
}

}  // namespace

SwitchPages::SwitchPages(Context& cx, OptionsWindow& model, QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::SwitchPages>()), cx_(cx), model_(model) {
  ui_->setupUi(this);
  hide();
  QFont big = ui_->LabAssignPrompt->font();
  big.setPointSize(big.pointSize() * 2);
  big.setBold(true);
  ui_->LabAssignPrompt->setFont(big);
  // The page keeps its size while the prompt comes and goes; the outcome stays in its place.
  for (QWidget* w : std::initializer_list<QWidget*>{ui_->LabAssignPrompt, ui_->LabAssignHint, ui_->CmdAssignCancel}) {
    QSizePolicy keepPlace = w->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    w->setSizePolicy(keepPlace);
  }
  ui_->FrameSwitchTry->setStyleSheet("QFrame#FrameSwitchTry { background-color: black; }"
                                     "QLabel { color: white; }");
  checkTimer_.setInterval(kCheckTickMs);
  connect(&checkTimer_, &QTimer::timeout, this, [this] {
    model_.check.Tick(model_.controls.Switches, Now());
    ShowCheck();
  });
  // The spin boxes' text fields carry their names for screen readers.
  for (QSpinBox* spin : {ui_->SpinAcceptance, ui_->SpinRelease}) {
    if (auto* edit = spin->findChild<QLineEdit*>()) edit->setAccessibleName(spin->accessibleName());
  }
  AddScanTrial();
  Connect();
  qApp->installEventFilter(this);
}

// Below the check area: the student's automatic scanning to try, three places lit in turn.
void SwitchPages::AddScanTrial() {
  auto* trial = new QFrame(ui_->FrameSwitchCheck);
  trial->setObjectName("FrameScanTrial");
  auto* layout = new QVBoxLayout(trial);
  layout->setContentsMargins(0, 0, 0, 0);
  scanTrialText_ = new QLabel(trial);
  scanTrialText_->setObjectName("LabScanTrial");
  scanTrialText_->setTextFormat(Qt::PlainText);
  scanTrialText_->setWordWrap(true);
  layout->addWidget(scanTrialText_);
  auto* row = new QHBoxLayout;
  for (int i = 1; i <= SwitchCheck::kScanTrialPlaces; ++i) {
    auto* place = new QLabel(QString::number(i), trial);
    place->setObjectName(QString("PicScanPlace_%1").arg(i));
    place->setAlignment(Qt::AlignCenter);
    place->setMinimumSize(80, 50);
    row->addWidget(place);
    scanTrialPlaces_.push_back(place);
  }
  layout->addLayout(row);
  auto* box = qobject_cast<QBoxLayout*>(ui_->FrameSwitchCheck->layout());
  box->insertWidget(box->indexOf(ui_->FrameSwitchTry) + 1, trial);
}

void SwitchPages::ShowScanTrial() {
  const PresentationProfile& p = model_.controls.Profile;
  const int place = model_.check.ScanTrialPlace(Now());
  for (QLabel* box : scanTrialPlaces_) box->setVisible(place > 0);
  if (place == 0) {
    ShowText(scanTrialText_, tr("Automatic scanning is off for this student (see the Presentation page).").toStdString());
    return;
  }
  const int chosen = model_.check.ScanTrialChosen();
  const QString every = tr("Automatic scanning, every %1 seconds: a press of either switch takes the place lit.")
                            .arg(Text(ScanSecondsText(p.ScanTenths)));
  ShowText(scanTrialText_, (chosen ? tr("%1 Taken: place %2.").arg(every).arg(chosen) : every).toStdString());
  for (int i = 1; i <= static_cast<int>(scanTrialPlaces_.size()); ++i) {
    QLabel* box = scanTrialPlaces_[i - 1];
    const bool lit = i == place;
    box->setAccessibleName(lit ? tr("Place %1, lit").arg(i) : tr("Place %1").arg(i));
    box->setStyleSheet(lit ? "background-color: #ffd800; color: black; font-size: 20pt; font-weight: bold;"
                           : "background-color: #303030; color: #d0d0d0; font-size: 20pt;");
  }
}

SwitchPages::~SwitchPages() { qApp->removeEventFilter(this); }

QWidget* SwitchPages::InputsPanel() const { return ui_->FrameSwitchInputs; }
QWidget* SwitchPages::CheckPanel() const { return ui_->FrameSwitchCheck; }

std::vector<QPushButton*> SwitchPages::DoneButtons() const { return {ui_->CmdSwitchInputsDone, ui_->CmdSwitchCheckDone}; }

void SwitchPages::Connect() {
  connect(ui_->CmdAddStepInput, &QPushButton::clicked, this, [this] { BeginAssigning(SwitchSide::Step); });
  connect(ui_->CmdAddSelectInput, &QPushButton::clicked, this, [this] { BeginAssigning(SwitchSide::Select); });
  connect(ui_->CmdRemoveStepInput, &QPushButton::clicked, this, [this] { Remove(SwitchSide::Step, ui_->ListStepInputs); });
  connect(ui_->CmdRemoveSelectInput, &QPushButton::clicked, this,
          [this] { Remove(SwitchSide::Select, ui_->ListSelectInputs); });
  connect(ui_->CmdAssignCancel, &QPushButton::clicked, this, [this] {
    model_.assignment.Cancel();
    ShowInputs();
  });
  connect(ui_->CmdSwitchDefaults, &QPushButton::clicked, this, [this] {
    model_.assignment.UseDefaults(model_.controls.Switches);
    ShowInputs();
  });
  connect(ui_->SpinAcceptance, &QSpinBox::valueChanged, this, [this](int ms) { model_.controls.Switches.acceptanceMs = ms; });
  connect(ui_->SpinRelease, &QSpinBox::valueChanged, this, [this](int ms) { model_.controls.Switches.releaseMs = ms; });
  connect(ui_->CmdResetCheck, &QPushButton::clicked, this, [this] {
    model_.check.Reset();
    ShowCheck();
  });
  connect(ui_->CmdStopChecking, &QPushButton::clicked, this, [this] { LeaveCheckArea(); });
}

void SwitchPages::LeaveCheckArea() { ui_->SpinAcceptance->setFocus(Qt::OtherFocusReason); }

void SwitchPages::Refresh() {
  ShowInputs();
  const SwitchSettings& s = model_.controls.Switches;
  for (auto [spin, ms] : {std::pair{ui_->SpinAcceptance, s.acceptanceMs}, {ui_->SpinRelease, s.releaseMs}}) {
    const QSignalBlocker quiet(spin);
    spin->setValue(ms);
  }
  const bool checking = model_.panel == OptionsPanel::FrameSwitchCheck;
  if (checking && !checkTimer_.isActive()) {
    // The page opens: the student's automatic scanning, if any, is there to try.
    const PresentationProfile& p = model_.controls.Profile;
    model_.check.StartScanTrial(p.Scanning == ScanMode::Automatic ? p.ScanSeconds() : 0, Now());
  }
  ShowCheck();
  if (checking) {
    checkTimer_.start();
  } else {
    checkTimer_.stop();
  }
}

void SwitchPages::BeginAssigning(SwitchSide side) {
  model_.assignment.Begin(side);
  ShowInputs();
  ui_->FrameAssign->setFocus(Qt::OtherFocusReason);
}

bool SwitchPages::Offer(const SwitchInput& input) {
  const SwitchSide side = model_.assignment.WaitingFor();
  if (model_.assignment.Offer(model_.controls.Switches, input) == AssignOutcome::AskFirst) {
    const bool yes = cx_.platform.dialogs->AskOkCancel(model_.assignment.question, kProgramTitle);
    model_.assignment.Answer(model_.controls.Switches, yes);
    if (!yes) {
      ShowInputs();
      return false;
    }
  }
  ShowInputs();
  if (!model_.assignment.Waiting()) (side == SwitchSide::Step ? ui_->CmdAddStepInput : ui_->CmdAddSelectInput)->setFocus();
  return true;
}

void SwitchPages::Remove(SwitchSide side, QListWidget* list) {
  const int row = list->currentRow() >= 0 ? list->currentRow() : list->count() - 1;
  model_.assignment.Remove(model_.controls.Switches, side, row);
  ShowInputs();
}

void SwitchPages::ShowInputs() {
  const SwitchAssignment& a = model_.assignment;
  ShowInputList(ui_->ListStepInputs, model_.controls.Switches.step);
  ShowInputList(ui_->ListSelectInputs, model_.controls.Switches.select);
  for (QWidget* w : std::initializer_list<QWidget*>{ui_->LabAssignPrompt, ui_->LabAssignHint, ui_->CmdAssignCancel}) {
    w->setVisible(a.Waiting());
  }
  ui_->FrameAssign->setFrameShape(a.Waiting() ? QFrame::Box : QFrame::NoFrame);
  ui_->FrameAssign->setFocusPolicy(a.Waiting() ? Qt::StrongFocus : Qt::NoFocus);
  ShowText(ui_->LabAssignPrompt, a.prompt);
  ShowText(ui_->LabAssignMessage, a.message);
  // While it waits for a press, nothing else on the page takes one.
  for (QWidget* w : std::initializer_list<QWidget*>{ui_->FrameStepInputs, ui_->FrameSelectInputs, ui_->CmdSwitchDefaults,
                                                    ui_->CmdSwitchInputsDone}) {
    w->setEnabled(!a.Waiting());
  }
}

void SwitchPages::ShowCheck() {
  const SwitchCheck& check = model_.check;
  ShowLight(ui_->PicStepLight, SwitchSide::Step, check.Side(SwitchSide::Step));
  ShowLight(ui_->PicSelectLight, SwitchSide::Select, check.Side(SwitchSide::Select));
  const auto last = [](const SwitchCheckSide& s) { return s.lastPress.empty() ? tr("No press yet").toStdString() : s.lastPress; };
  ShowText(ui_->LabStepLast, last(check.Side(SwitchSide::Step)));
  ShowText(ui_->LabSelectLast, last(check.Side(SwitchSide::Select)));
  ShowText(ui_->LabStepCounts, Counts(check.Side(SwitchSide::Step)).toStdString());
  ShowText(ui_->LabSelectCounts, Counts(check.Side(SwitchSide::Select)).toStdString());
  ShowScanTrial();
}

double SwitchPages::Now() const { return cx_.platform.clock->MonotonicSeconds(); }

bool SwitchPages::OnTryArea(QObject* watched) const {
  if (watched == ui_->CmdStopChecking) return false;
  return watched == ui_->FrameSwitchTry || (watched->isWidgetType() && ui_->FrameSwitchTry->isAncestorOf(static_cast<QWidget*>(watched)));
}

bool SwitchPages::eventFilter(QObject* watched, QEvent* event) {
  if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != parentWidget()->window()) return false;
  if (model_.panel == OptionsPanel::FrameSwitchInputs && model_.assignment.Waiting()) return Assigning(watched, event);
  if (model_.panel == OptionsPanel::FrameSwitchCheck) return Checking(watched, event);
  return false;
}

bool SwitchPages::Assigning(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress: {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (key->isAutoRepeat()) return true;
      if (key->key() == Qt::Key_Backtab) {
        // Never a switch: it stops the wait and moves back, as everywhere else.
        model_.assignment.Cancel();
        ShowInputs();
        return false;
      }
      // Tab, unless the teacher wants it as the switch, moves on after the wait.
      return Offer({InputKind::Key, SwitchKeyCode(key->key())});
    }
    case QEvent::KeyRelease: return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      // Pressed on the prompt; the Cancel button and the rest of the window work as usual.
      if (watched != ui_->FrameAssign && watched != ui_->LabAssignPrompt) return false;
      if (const std::optional<SwitchInput> button = SwitchInputOf(static_cast<const QMouseEvent&>(*event))) Offer(*button);
      return true;
    }
    default: break;
  }
  if (event->type() == SwitchInputEvent::Kind()) {
    const auto& device = static_cast<const SwitchInputEvent&>(*event);
    if (device.down) Offer(device.input);
    return true;
  }
  return false;
}

bool SwitchPages::Checking(QObject* watched, QEvent* event) {
  const SwitchSettings& switches = model_.controls.Switches;
  bool handled = false;
  switch (event->type()) {
    case QEvent::KeyPress: {
      // Only in the area: elsewhere the keys work the page. A key of a switch does nothing else.
      if (!OnTryArea(watched)) return false;
      const auto* key = static_cast<QKeyEvent*>(event);
      // Tab and Shift+Tab move on, Escape leaves: never switches here, so the area keeps nobody.
      if (IsFocusKey(*key)) {
        if (key->key() != Qt::Key_Escape) return false;
        LeaveCheckArea();
        return true;
      }
      const SwitchInput input{InputKind::Key, SwitchKeyCode(key->key())};
      model_.check.Down(switches, input, Now());
      handled = SwitchOf(switches, input) != SwitchSide::None;
      break;
    }
    case QEvent::KeyRelease: {
      const auto* key = static_cast<QKeyEvent*>(event);
      // X11 sends a held key as repeated up/down pairs; only the real release counts.
      if (key->isAutoRepeat()) return OnTryArea(watched);
      if (IsFocusKey(*key)) return false;
      const SwitchInput input{InputKind::Key, SwitchKeyCode(key->key())};
      model_.check.Up(switches, input, Now());
      handled = OnTryArea(watched) && SwitchOf(switches, input) != SwitchSide::None;
      break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease: {
      if (!OnTryArea(watched)) return false;
      ui_->FrameSwitchTry->setFocus(Qt::MouseFocusReason);
      if (const std::optional<SwitchInput> button = SwitchInputOf(static_cast<const QMouseEvent&>(*event))) {
        if (event->type() == QEvent::MouseButtonRelease) {
          model_.check.Up(switches, *button, Now());
        } else {
          model_.check.Down(switches, *button, Now());
        }
      }
      handled = true;
      break;
    }
    default:
      if (event->type() != SwitchInputEvent::Kind()) return false;
      {
        const auto& device = static_cast<const SwitchInputEvent&>(*event);
        if (device.down) {
          model_.check.Down(switches, device.input, Now());
        } else {
          model_.check.Up(switches, device.input, Now());
        }
      }
      handled = true;
      break;
  }
  ShowCheck();
  return handled;
}

}  // namespace pv

// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/form_options.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>
#include <algorithm>
#include <tuple>

#include "base/translation.h"
#include "frontend/goals_page.h"
#include "frontend/presentation_page.h"
#include "frontend/switch_pages.h"
#include "frontend/voice_page.h"
#include "frontend/window_support.h"
#include "state/context.h"
#include "ui_form_options.h"

namespace pv {

namespace {

struct SwitchChoice {
  const char* name;  // for screen readers, and shown when the picture is missing
  const char* picture;
  const char* mask;
};

// Choices 2 to 8 of both groups; choice 9 differs per side.
constexpr SwitchChoice kColouredSwitches[] = {
    {QT_TRANSLATE_NOOP("pv::FormOptions", "Red switch"), "aobj_switch_red.jpg", "aobj_switch_mask.jpg"},
    {QT_TRANSLATE_NOOP("pv::FormOptions", "Blue switch"), "aobj_switch_blue.jpg", "aobj_switch_mask.jpg"},
    {QT_TRANSLATE_NOOP("pv::FormOptions", "Green switch"), "aobj_switch_green.jpg", "aobj_switch_mask.jpg"},
    {QT_TRANSLATE_NOOP("pv::FormOptions", "Purple switch"), "aobj_switch_purple.jpg", "aobj_switch_mask.jpg"},
    {QT_TRANSLATE_NOOP("pv::FormOptions", "Yellow switch"), "aobj_switch_yellow.jpg", "aobj_switch_mask.jpg"},
    {QT_TRANSLATE_NOOP("pv::FormOptions", "Orange switch"), "aobj_switch_orange.jpg", "aobj_switch_mask.jpg"},
    {QT_TRANSLATE_NOOP("pv::FormOptions", "Pink switch"), "aobj_switch_pink.jpg", "aobj_switch_mask.jpg"},
};
// Shown beside a prompt slider: the seconds it is set to.
QString SecondsText(int seconds) {
  return seconds == 1 ? FormOptions::tr("1 second") : FormOptions::tr("%1 seconds").arg(seconds);
}

void ShowText(QLabel* label, const QString& text) {
  label->setText(text);
  label->setAccessibleName(text);
}

// The pages of the window, in the order of the overview's buttons.
constexpr OptionsPanel kPages[] = {OptionsPanel::FrameSwitchPromptInterval, OptionsPanel::FrameAudio,
                                   OptionsPanel::FrameMusic,                OptionsPanel::FrameSwitchImage,
                                   OptionsPanel::FrameLevel1,               OptionsPanel::FrameSpeed,
                                   OptionsPanel::FrameSwitchInputs,         OptionsPanel::FrameSwitchCheck,
                                   OptionsPanel::FramePresentation, OptionsPanel::FrameGoals, OptionsPanel::FrameVoice};

constexpr SwitchChoice kSpaceBar{QT_TRANSLATE_NOOP("pv::FormOptions", "Space bar"), "aobj_switch_space_bar.jpg", "aobj_switch_space_bar_mask.jpg"};
constexpr SwitchChoice kEnterKey{QT_TRANSLATE_NOOP("pv::FormOptions", "Enter key"), "aobj_switch_enter_key.jpg", "aobj_switch_enter_key_mask.jpg"};

}  // namespace

FormOptions::FormOptions(Context& cx, std::function<void()> toMainMenu, QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::FormOptions>()), cx_(cx), toMainMenu_(std::move(toMainMenu)), model_(this) {
  ui_->setupUi(this);
  AddSwitchPages();
  AddPresentationPage();
  AddGoalsPage();
  AddVoicePage();
  PicSpeed_ = new QFrame(ui_->FrameTestSpeed);
  PicSpeed_->setObjectName("PicSpeed");
  PicSpeed_->setStyleSheet("background-color: yellow;");
  PicSpeed_->setGeometry(0, (ui_->FrameTestSpeed->minimumHeight() - kSpeedBoxWidth) / 2, kSpeedBoxWidth, kSpeedBoxWidth);
  AddGroup(&OptionsControls::OptVisual, "OptVisual_%1", 2);
  AddGroup(&OptionsControls::OptAudio, "OptAudio_%1", 2);
  AddGroup(&OptionsControls::OptMusic, "OptMusic_%1", 2);
  AddGroup(&OptionsControls::OptSwitchImageLeft, "OptSwitchImageLeft_%1", 9);
  AddGroup(&OptionsControls::OptSwitchImageRight, "OptSwitchImageRight_%1", 9);
  ShowSwitchPictures();
  AddStudentLines();
  KeepRowsInPlace();
  ui_->TextSpeed->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), ui_->TextSpeed));
  ui_->TextSpeed->installEventFilter(this);
  PrepareForKeyboardAndScreenReaders(this);
  ConnectPages();
  ConnectSpeedPage();
}

FormOptions::~FormOptions() = default;

void FormOptions::AddGroup(int OptionsControls::*field, const QString& name, int count) {
  OptionGroup group{field, {}};
  for (int i = 1; i <= count; ++i) {
    QRadioButton* button = findChild<QRadioButton*>(name.arg(i));
    group.buttons.push_back(button);
    connect(button, &QRadioButton::toggled, this, [this, field, i](bool on) {
      if (on) model_.controls.*field = i;
    });
  }
  groups_.push_back(std::move(group));
}

// Every page says at its top whose settings it shows, since the student list is only on
// the overview.
void FormOptions::AddStudentLines() {
  for (OptionsPanel page : kPages) {
    QWidget* panel = PanelWidget(page);
    auto* line = new QLabel(panel);
    line->setObjectName("LabStudent_" + panel->objectName());
    line->setTextFormat(Qt::PlainText);
    QFont bold = line->font();
    bold.setBold(true);
    line->setFont(bold);
    qobject_cast<QBoxLayout*>(panel->layout())->insertWidget(0, line);
    studentLines_.push_back(line);
  }
}

// The switch pages are built beside this window's form; their panels and their buttons on the
// overview join the others.
void FormOptions::AddSwitchPages() {
  switchPages_ = new SwitchPages(cx_, model_, this);
  layout()->addWidget(switchPages_->InputsPanel());
  layout()->addWidget(switchPages_->CheckPanel());
  int at = ui_->layout1->indexOf(ui_->CmdSpeed) + 1;
  for (auto [button, text, name] : {std::tuple{&CmdSwitchInputs_, tr("Switch Inputs"), "CmdSwitchInputs"},
                                    std::tuple{&CmdSwitchCheck_, tr("Switch Check"), "CmdSwitchCheck"}}) {
    *button = new QPushButton(text, ui_->FrameAllOptions);
    (*button)->setObjectName(name);
    ui_->layout1->insertWidget(at++, *button);
  }
}

void FormOptions::AddPresentationPage() {
  presentationPage_ = new PresentationPage(model_, this);
  layout()->addWidget(presentationPage_->Panel());
  CmdPresentation_ = new QPushButton(tr("Presentation"), ui_->FrameAllOptions);
  CmdPresentation_->setObjectName("CmdPresentation");
  ui_->layout1->insertWidget(ui_->layout1->indexOf(CmdSwitchCheck_) + 1, CmdPresentation_);
}

// The goals page likewise, its button after the presentation page's.
void FormOptions::AddGoalsPage() {
  goalsPage_ = new GoalsPage(model_, this);
  layout()->addWidget(goalsPage_->Panel());
  CmdGoals_ = new QPushButton(tr("Goals"), ui_->FrameAllOptions);
  CmdGoals_->setObjectName("CmdGoals");
  ui_->layout1->insertWidget(ui_->layout1->indexOf(CmdPresentation_) + 1, CmdGoals_);
}

// The voice page likewise, after the goals page.
void FormOptions::AddVoicePage() {
  voicePage_ = new VoicePage(cx_, this);
  layout()->addWidget(voicePage_->Panel());
  CmdVoice_ = new QPushButton(tr("Voice"), ui_->FrameAllOptions);
  CmdVoice_->setObjectName("CmdVoice");
  ui_->layout1->insertWidget(ui_->layout1->indexOf(CmdGoals_) + 1, CmdVoice_);
}

// The repetition count, the seconds of the sliders and the calibration button change their
// text; sized for the widest text they show, the controls beside them stay where the
// teacher's pointer is.
void FormOptions::KeepRowsInPlace() {
  for (QLabel* seconds : {ui_->LabSliderSwitchSeconds, ui_->LabSliderAudioSeconds}) {
    seconds->setMinimumWidth(seconds->fontMetrics().horizontalAdvance(SecondsText(25)));
  }
  QLabel* count = ui_->labMaxNumPresses;
  count->setMinimumWidth(count->fontMetrics().horizontalAdvance(QStringLiteral("9999")));
  count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QPushButton* calibrate = ui_->CmdCalibrate;
  const QString caption = calibrate->text();
  int widest = 0;
  for (const char* text : {kCalibrateCaption, kCalibratingCaption, kRecalibrateCaption}) {
    calibrate->setText(Text(Translate("OptionsWindow", text)));
    widest = std::max(widest, calibrate->sizeHint().width());
  }
  calibrate->setText(caption);
  calibrate->setMinimumWidth(widest);
}

void FormOptions::ShowSwitchPictures() {
  for (const char* side : {"Left", "Right"}) {
    for (int choice = 2; choice <= 9; ++choice) {
      const SwitchChoice& c = choice < 9 ? kColouredSwitches[choice - 2] : (side[0] == 'L' ? kSpaceBar : kEnterKey);
      auto* button = findChild<QRadioButton*>(QString("OptSwitchImage%1_%2").arg(side).arg(choice));
      const QString name = tr(c.name);
      button->setAccessibleName(name);
      button->setToolTip(name);
      const QPixmap picture = ProgramPicture(cx_, c.picture, c.mask);
      if (picture.isNull()) {
        button->setText(name);
        continue;
      }
      button->setIcon(QIcon(picture));
      button->setIconSize(picture.size().scaled(56, 56, Qt::KeepAspectRatio));
    }
  }
}

void FormOptions::ConnectPages() {
  const std::pair<QPushButton*, OptionsPanel> pages[] = {
      {ui_->CmdVisualPrompt, OptionsPanel::FrameSwitchPromptInterval}, {ui_->CmdAudio, OptionsPanel::FrameAudio},
      {ui_->CmdMusic, OptionsPanel::FrameMusic},       {ui_->CmdSwitchImage, OptionsPanel::FrameSwitchImage},
      {ui_->CmdReward, OptionsPanel::FrameLevel1},     {ui_->CmdSpeed, OptionsPanel::FrameSpeed},
      {CmdSwitchInputs_, OptionsPanel::FrameSwitchInputs}, {CmdSwitchCheck_, OptionsPanel::FrameSwitchCheck},
      {CmdPresentation_, OptionsPanel::FramePresentation},
      {CmdGoals_, OptionsPanel::FrameGoals},
      {CmdVoice_, OptionsPanel::FrameVoice},
  };
  // Not a structured binding: clang 14 cannot capture one in a lambda.
  for (const auto& entry : pages) {
    const OptionsPanel page = entry.second;
    connect(entry.first, &QPushButton::clicked, this, [this, page] {
      model_.ShowPage(page);
      // The page's first control takes the keyboard (its texts do not).
      QWidget* panel = PanelWidget(page);
      for (QWidget* w = panel->nextInFocusChain(); w && panel->isAncestorOf(w); w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(panel) && w->isEnabled()) {
          w->setFocus(Qt::TabFocusReason);
          break;
        }
      }
    });
  }
  std::vector<QPushButton*> doneButtons{ui_->CmdSwitchDone, ui_->CmdAudioDone, ui_->CmdMusicDone, ui_->Command1,
                                        ui_->CmdRewardDone};
  for (QPushButton* done : switchPages_->DoneButtons()) doneButtons.push_back(done);
  doneButtons.push_back(presentationPage_->DoneButton());
  doneButtons.push_back(goalsPage_->DoneButton());
  doneButtons.push_back(voicePage_->DoneButton());
  for (QPushButton* done : doneButtons) {
    connect(done, &QPushButton::clicked, this, [this] {
      model_.PageDone_Click(cx_);
      ui_->ListLogonOptions->setFocus();
    });
  }
  OnHighlightChanged(ui_->ListLogonOptions, [this](int row) { model_.ListLogonOptions_Click(cx_, row); });
  connect(ui_->SliderSwitch, &QSlider::valueChanged, this, [this](int v) {
    model_.controls.SliderSwitch = v;
    ShowText(ui_->LabSliderSwitchSeconds, SecondsText(v));
  });
  connect(ui_->SliderAudio, &QSlider::valueChanged, this, [this](int v) {
    model_.controls.SliderAudio = v;
    ShowText(ui_->LabSliderAudioSeconds, SecondsText(v));
  });
  connect(ui_->cmdAddPresses, &QPushButton::clicked, this, [this] { model_.cmdAddPresses_Click(); });
  connect(ui_->CmdSubtractPresses, &QPushButton::clicked, this, [this] { model_.CmdSubtractPresses_Click(); });
  connect(ui_->CmdReset, &QPushButton::clicked, this, [this] { model_.CmdReset_Click(); });
  connect(ui_->CmdUnlimited, &QPushButton::clicked, this, [this] { model_.CmdUnlimited_Click(); });
  connect(ui_->CmdDone, &QPushButton::clicked, this, [this] { MainMenu(); });
}

void FormOptions::ConnectSpeedPage() {
  connect(ui_->TextSpeed, &QLineEdit::textEdited, this, [this](const QString& text) { model_.controls.TextSpeed = text.toStdString(); });
  connect(ui_->CmdTestSpeed, &QPushButton::clicked, this, [this] { model_.CmdTestSpeed_Click(cx_); });
  connect(ui_->CmdStopTest, &QPushButton::clicked, this, [this] { model_.CmdStopTest_Click(); });
  connect(ui_->CmdSpeedFaster, &QPushButton::clicked, this, [this] { model_.CmdSpeedFaster_Click(cx_); });
  connect(ui_->CmdSpeedSlower, &QPushButton::clicked, this, [this] { model_.CmdSpeedSlower_Click(cx_); });
  connect(ui_->CmdCalibrate, &QPushButton::clicked, this, [this] { model_.CmdCalibrate_Click(cx_); });
  connect(ui_->CmdSpeedDone, &QPushButton::clicked, this, [this] {
    model_.CmdSpeedDone_Click(cx_);
    ui_->ListLogonOptions->setFocus();
  });
}

void FormOptions::MainMenu() {
  model_.CmdDone_Click(cx_);
  hide();
  if (toMainMenu_) toMainMenu_();
}

void FormOptions::ShowAndActivate() {
  show();
  raise();
  activateWindow();
  model_.Form_Activate(cx_);
  ui_->ListLogonOptions->setFocus();
}

QWidget* FormOptions::PanelWidget(OptionsPanel panel) const {
  switch (panel) {
    case OptionsPanel::FrameAllOptions: return ui_->FrameAllOptions;
    case OptionsPanel::FrameSwitchPromptInterval: return ui_->FrameSwitchPromptInterval;
    case OptionsPanel::FrameAudio: return ui_->FrameAudio;
    case OptionsPanel::FrameMusic: return ui_->FrameMusic;
    case OptionsPanel::FrameSwitchImage: return ui_->FrameSwitchImage;
    case OptionsPanel::FrameLevel1: return ui_->FrameLevel1;
    case OptionsPanel::FrameSpeed: return ui_->FrameSpeed;
    case OptionsPanel::FrameSwitchInputs: return switchPages_->InputsPanel();
    case OptionsPanel::FrameSwitchCheck: return switchPages_->CheckPanel();
    case OptionsPanel::FramePresentation: return presentationPage_->Panel();
    case OptionsPanel::FrameGoals: return goalsPage_->Panel();
    case OptionsPanel::FrameVoice: return voicePage_->Panel();
    case OptionsPanel::None: break;
  }
  return nullptr;
}

void FormOptions::Refresh() {
  const OptionsControls& c = model_.controls;
  ShowList(ui_->ListLogonOptions, model_.ListLogonOptions);
  if (ui_->TextSpeed->text().toStdString() != c.TextSpeed) ui_->TextSpeed->setText(Text(c.TextSpeed));
  ui_->labMaxNumPresses->setText(Text(c.labMaxNumPresses));
  for (const OptionGroup& group : groups_) {
    const int chosen = c.*group.field;
    for (std::size_t i = 0; i < group.buttons.size(); ++i) {
      QRadioButton* button = group.buttons[i];
      const QSignalBlocker quiet(button);
      button->setAutoExclusive(false);
      button->setChecked(static_cast<int>(i) + 1 == chosen);
      button->setAutoExclusive(true);
    }
  }
  for (auto [slider, value] : {std::pair{ui_->SliderSwitch, c.SliderSwitch}, {ui_->SliderAudio, c.SliderAudio}}) {
    const QSignalBlocker quiet(slider);
    slider->setValue(value);
  }
  ShowText(ui_->LabSliderSwitchSeconds, SecondsText(ui_->SliderSwitch->value()));
  ShowText(ui_->LabSliderAudioSeconds, SecondsText(ui_->SliderAudio->value()));
  for (QLabel* line : studentLines_) ShowText(line, tr("Settings for %1").arg(Text(cx_.CurrentStudent)));
  const SpeedButtons& b = model_.buttons;
  ui_->CmdTestSpeed->setEnabled(b.CmdTestSpeed);
  ui_->CmdStopTest->setEnabled(b.CmdStopTest);
  ui_->CmdSpeedFaster->setEnabled(b.CmdSpeedFaster);
  ui_->CmdSpeedSlower->setEnabled(b.CmdSpeedSlower);
  ui_->CmdCalibrate->setEnabled(b.CmdCalibrate);
  const QString calibrate = Text(Translate("OptionsWindow", b.CmdCalibrateCaption.c_str()));
  ui_->CmdCalibrate->setText(calibrate);
  ui_->CmdCalibrate->setAccessibleName(calibrate);
  ui_->CmdDone->setEnabled(b.CmdDone);
  SpeedPictureMoved();
  switchPages_->Refresh();
  presentationPage_->Refresh();
  goalsPage_->Refresh();
  voicePage_->Refresh();
  if (model_.panel == shownPanel_) return;
  shownPanel_ = model_.panel;
  ui_->FrameAllOptions->setVisible(model_.panel == OptionsPanel::FrameAllOptions);
  for (OptionsPanel p : kPages) PanelWidget(p)->setVisible(p == model_.panel);
  CentreOnScreen(this);
}

void FormOptions::SpeedPictureMoved() { PicSpeed_->move(model_.PicSpeedLeft, PicSpeed_->y()); }

void FormOptions::FocusTextSpeed() {
  QTimer::singleShot(0, ui_->TextSpeed, [box = ui_->TextSpeed] { box->setFocus(Qt::OtherFocusReason); });
}

bool FormOptions::eventFilter(QObject* watched, QEvent* event) {
  if (watched != ui_->TextSpeed) return QWidget::eventFilter(watched, event);
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    // Only typed characters are judged; Delete, arrows and Tab are editing and moving.
    const int k = key->key();
    if (text.isEmpty() || k == Qt::Key_Delete || k == Qt::Key_Tab || k == Qt::Key_Backtab || k == Qt::Key_Escape) return false;
    const int code = key->key() == Qt::Key_Backspace ? 8 : text.at(0).unicode();
    return !model_.TextSpeed_KeyPress(code);
  }
  if (event->type() == QEvent::FocusOut && !checkingSpeedBox_) {
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    // Moving to another program or a menu is not leaving the box.
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
    checkingSpeedBox_ = true;
    model_.TextSpeed_LostFocus(cx_);
    checkingSpeedBox_ = false;
  }
  return false;
}

void FormOptions::closeEvent(QCloseEvent* event) {
  // Closing the window keeps every change, as "Main Menu" does.
  event->ignore();
  if (model_.buttons.CmdDone) MainMenu();
}

}  // namespace pv

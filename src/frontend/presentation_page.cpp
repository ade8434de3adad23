// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/presentation_page.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>

#include "frontend/window_support.h"

namespace pv {

namespace {

// The spin box's text field carries its name for screen readers too.
void Name(QAbstractSpinBox* spin, const QString& objectName, const QString& accessible) {
  spin->setObjectName(objectName);
  spin->setAccessibleName(accessible);
  if (auto* edit = spin->findChild<QLineEdit*>()) edit->setAccessibleName(accessible);
}

QString PaceText(int pace) {
  const double seconds = pace / 60.0;
  if (pace == kMinRewardPace) return PresentationPage::tr("1 screen refresh a picture, the lessons' own pace");
  return PresentationPage::tr("%1 screen refreshes a picture (about %2 s on a usual screen)").arg(pace).arg(seconds, 0, 'f', 2);
}

}  // namespace

PresentationPage::PresentationPage(OptionsWindow& model, QWidget* parent) : QObject(parent), model_(model) {
  panel_ = new QGroupBox(tr("Presentation"), parent);
  panel_->setObjectName("FramePresentation");
  panel_->setVisible(false);
  panel_->setMinimumWidth(560);
  auto* layout = new QVBoxLayout(panel_);

  // How long each picture of an animation stays.
  auto* rewards = new QGroupBox(tr("Animations"), panel_);
  auto* rewardsLayout = new QGridLayout(rewards);
  auto* paceLabel = new QLabel(tr("Reward pace:"), rewards);
  pace_ = new QSpinBox(rewards);
  pace_->setRange(kMinRewardPace, kMaxRewardPace);
  Name(pace_, "SpinRewardPace", tr("Reward pace, 1 to 10"));
  paceLabel->setBuddy(pace_);
  paceText_ = Note(PaceText(kMinRewardPace), rewards);
  paceText_->setObjectName("LabRewardPace");
  rewardsLayout->addWidget(paceLabel, 0, 0);
  rewardsLayout->addWidget(pace_, 0, 1);
  rewardsLayout->addWidget(paceText_, 0, 2);
  rewardsLayout->addWidget(Note(tr("Each picture of a turning, flipping or falling animation stays this long, so "
                                               "that a student who needs time to look can follow it. Movements keep the "
                                               "student's animation speed."),
                                rewards),
                           1, 0, 1, 3);
  rewardsLayout->setColumnStretch(2, 1);
  layout->addWidget(rewards);

  // The stage.
  auto* stageBox = new QGroupBox(tr("Stage"), panel_);
  auto* stageLayout = new QVBoxLayout(stageBox);
  blackStage_ = new QCheckBox(tr("Black stage: the coloured halves and playing fields are drawn black; the "
                                             "pictures and the middle line stay"),
                              stageBox);
  blackStage_->setObjectName("ChkBlackStage");
  stageLayout->addWidget(blackStage_);
  layout->addWidget(stageBox);

  // Loudness.
  auto* sound = new QGroupBox(tr("Loudness (100 % is the usual level)"), panel_);
  auto* soundLayout = new QGridLayout(sound);
  AddVolume(soundLayout, 0, "SpinSpeechVolume", tr("Speech (prompts, praise, introductions)"),
            &PresentationProfile::SpeechVolume);
  AddVolume(soundLayout, 1, "SpinMusicVolume", tr("Background music"), &PresentationProfile::MusicVolume);
  AddVolume(soundLayout, 2, "SpinEffectsVolume", tr("Sound effects"), &PresentationProfile::EffectsVolume);
  soundLayout->setColumnStretch(2, 1);
  layout->addWidget(sound);

  // Scanning.
  auto* scan = new QGroupBox(tr("Scanning"), panel_);
  auto* scanLayout = new QGridLayout(scan);
  automatic_ = new QCheckBox(tr("Automatic scanning: the pointer moves by itself, either switch chooses "
                                            "(without it, the Step switch moves the pointer and the Select switch chooses)"),
                             scan);
  automatic_->setObjectName("ChkAutomaticScanning");
  scanLayout->addWidget(automatic_, 0, 0, 1, 3);
  auto* secondsLabel = new QLabel(tr("The pointer moves on every"), scan);
  scanSeconds_ = new QDoubleSpinBox(scan);
  scanSeconds_->setDecimals(1);
  scanSeconds_->setRange(kMinScanTenths / 10.0, kMaxScanTenths / 10.0);
  scanSeconds_->setSingleStep(0.5);
  scanSeconds_->setSuffix(tr(" seconds"));
  Name(scanSeconds_, "SpinScanSeconds", tr("Automatic scanning: seconds between moves, 0.5 to 10"));
  secondsLabel->setBuddy(scanSeconds_);
  scanLayout->addWidget(secondsLabel, 1, 0);
  scanLayout->addWidget(scanSeconds_, 1, 1);
  scanLayout->setColumnStretch(2, 1);
  auto* note = Note(tr("Scanning works in Lessons 5, 6 and 7 (activities 13 to 21). In activities 1 to 12 this "
                                   "setting has no effect."),
                    scan);
  note->setObjectName("LabScanningNote");
  scanLayout->addWidget(note, 2, 0, 1, 3);
  layout->addWidget(scan);

  done_ = new QPushButton(tr("Done"), panel_);
  done_->setObjectName("CmdPresentationDone");
  layout->addWidget(done_, 0, Qt::AlignRight);

  connect(pace_, &QSpinBox::valueChanged, this, [this](int v) {
    model_.controls.Profile.RewardPace = v;
    paceText_->setText(PaceText(v));
    paceText_->setAccessibleName(PaceText(v));
  });
  connect(blackStage_, &QCheckBox::toggled, this,
          [this](bool on) { model_.controls.Profile.Stage = on ? StageColours::Black : StageColours::AsDesigned; });
  connect(automatic_, &QCheckBox::toggled, this, [this](bool on) {
    model_.controls.Profile.Scanning = on ? ScanMode::Automatic : ScanMode::TwoSwitches;
    ShowScanning();
  });
  connect(scanSeconds_, &QDoubleSpinBox::valueChanged, this,
          [this](double seconds) { model_.controls.Profile.ScanTenths = static_cast<int>(std::lround(seconds * 10)); });
}

QSpinBox* PresentationPage::AddVolume(QGridLayout* grid, int row, const QString& name, const QString& caption,
                                      int PresentationProfile::*field) {
  auto* label = new QLabel(tr("%1:").arg(caption), grid->parentWidget());
  auto* spin = new QSpinBox(grid->parentWidget());
  spin->setRange(0, kMaxVolume);
  spin->setSingleStep(5);
  spin->setSuffix(QStringLiteral(" %"));  // the same in every language the program has
  Name(spin, name, tr("%1, per cent of the usual loudness").arg(caption));
  label->setBuddy(spin);
  grid->addWidget(label, row, 0);
  grid->addWidget(spin, row, 1);
  connect(spin, &QSpinBox::valueChanged, this, [this, field](int v) { model_.controls.Profile.*field = v; });
  volumes_.emplace_back(spin, field);
  return spin;
}

QWidget* PresentationPage::Panel() const { return panel_; }

void PresentationPage::ShowScanning() {
  scanSeconds_->setEnabled(model_.controls.Profile.Scanning == ScanMode::Automatic);
}

void PresentationPage::Refresh() {
  const PresentationProfile& p = model_.controls.Profile;
  {
    const QSignalBlocker quiet(pace_);
    pace_->setValue(p.RewardPace);
  }
  paceText_->setText(PaceText(p.RewardPace));
  paceText_->setAccessibleName(PaceText(p.RewardPace));
  for (auto [box, on] : {std::pair{blackStage_, p.Stage == StageColours::Black},
                         std::pair{automatic_, p.Scanning == ScanMode::Automatic}}) {
    const QSignalBlocker quiet(box);
    box->setChecked(on);
  }
  for (auto [spin, field] : volumes_) {
    const QSignalBlocker quiet(spin);
    spin->setValue(p.*field);
  }
  {
    const QSignalBlocker quiet(scanSeconds_);
    scanSeconds_->setValue(p.ScanTenths / 10.0);
  }
  ShowScanning();
}

}  // namespace pv

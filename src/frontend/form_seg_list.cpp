// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/form_seg_list.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

#include "base/translation.h"
#include "frontend/window_support.h"
#include "state/context.h"
#include "ui_form_seg_list.h"

namespace pv {

FormSegList::FormSegList(Context& cx, Navigation navigation, QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::FormSegList>()), cx_(cx), navigation_(std::move(navigation)) {
  ui_->setupUi(this);
  for (int i = 1; i <= 21; ++i) {
    boxes_[i] = findChild<QCheckBox*>(QString("CheckSegment_%1").arg(i));
    boxes_[i]->setText(Text(Translate("SegmentSelection", SegmentCaption(i))));
    connect(boxes_[i], &QCheckBox::toggled, this, [this, i](bool on) { cx_.selection.CheckSegment[i] = on; });
  }
  for (const LessonGroup& group : LessonGroups()) {
    QLabel* heading = findChild<QLabel*>(QString("LabelLesson%1").arg(group.lesson));
    heading->setText(Text(ShownCaption(Translate("SegmentSelection", group.heading))));
    // Bold, so that the teacher finds a lesson at a glance among the activities.
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    if (!*group.checkAllName) continue;
    const int lesson = group.lesson;
    connect(findChild<QPushButton*>(group.checkAllName), &QPushButton::clicked, this, [this, lesson] {
      model_.CheckAll(cx_, lesson);
      Refresh();
    });
    connect(findChild<QPushButton*>(group.uncheckAllName), &QPushButton::clicked, this, [this, lesson] {
      model_.UncheckAll(cx_, lesson);
      Refresh();
    });
  }
  ui_->LabelStages->setText(Text(ShownCaption(Translate("SegmentSelection", kStagesHeading))));
  connect(ui_->OptStage_1, &QRadioButton::clicked, this, [this] { model_.OptStage_Click(cx_, 1); });
  connect(ui_->OptStage_2, &QRadioButton::clicked, this, [this] { model_.OptStage_Click(cx_, 2); });
  connect(ui_->CmdStages, &QPushButton::clicked, this, [this] {
    model_.CmdStages_Click();
    Refresh();
    ui_->CmdStageClose->setFocus();
  });
  connect(ui_->CmdStageClose, &QPushButton::clicked, this, [this] {
    model_.CmdStageClose_Click();
    Refresh();
    ui_->CmdStages->setFocus();
  });
  connect(ui_->CmdSegmentStart, &QPushButton::clicked, this, [this] {
    if (model_.CmdSegmentStart_Click(cx_) && navigation_.startActivities) navigation_.startActivities();
  });
  connect(ui_->CmdMainMenu, &QPushButton::clicked, this, [this] {
    if (navigation_.toMainMenu) navigation_.toMainMenu();
  });
  PrepareForKeyboardAndScreenReaders(this);
  model_.Form_Load(cx_);
  Refresh();
  CentreOnScreen(this);
}

FormSegList::~FormSegList() = default;

void FormSegList::ShowAndActivate() {
  FitLessonsOnScreen();
  show();
  layout()->activate();
  CentreOnScreen(this);
  raise();
  activateWindow();
  model_.Form_Activate(cx_);
  Refresh();
  ui_->CmdSegmentStart->setFocus();
}

// The lessons scroll only when the whole window would not fit on the screen (a 1024 x 768
// screen has no room for all 21 activities), so the buttons below them are always in reach.
void FormSegList::FitLessonsOnScreen() {
  constexpr int kTitleBarRoom = 40;
  constexpr int kSmallestList = 120;
  QScrollArea* area = ui_->ScrollLessons;
  const QSize wanted = ui_->LessonList->sizeHint();
  area->setMinimumWidth(wanted.width() + area->verticalScrollBar()->sizeHint().width());
  // The height of everything else in the window, from the parts themselves.
  QLayout* outer = layout();
  QLayout* inner = ui_->FrameSegList->layout();
  int rest = 2 * ui_->FrameSegList->frameWidth() + inner->spacing() * (inner->count() - 1);
  for (const QLayout* l : {outer, inner}) rest += l->contentsMargins().top() + l->contentsMargins().bottom();
  for (int i = 0; i < inner->count(); ++i) {
    if (inner->itemAt(i)->widget() != area) rest += inner->itemAt(i)->sizeHint().height();
  }
  const QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen();
  const int room = shown ? shown->availableGeometry().height() - kTitleBarRoom - rest : wanted.height();
  area->setFixedHeight(std::clamp(room, kSmallestList, wanted.height()));
}

void FormSegList::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (navigation_.toMainMenu) navigation_.toMainMenu();
}

void FormSegList::Refresh() {
  for (int i = 1; i <= 21; ++i) {
    const QSignalBlocker quiet(boxes_[i]);
    boxes_[i]->setChecked(cx_.selection.CheckSegment[i]);
  }
  ui_->LabStudent->setText(Text(model_.LabStudent));
  ui_->labIterations->setText(Text(model_.labIterations));
  (model_.OptStage == 2 ? ui_->OptStage_2 : ui_->OptStage_1)->setChecked(true);
  ui_->LabelStageText_1->setText(Text(ShownCaption(model_.LabelStageText)));
  ui_->FrameStages->setVisible(model_.FrameStagesVisible);
  if (model_.FrameStagesVisible) {
    ui_->FrameStages->adjustSize();
    ui_->FrameStages->raise();
  }
}

}  // namespace pv

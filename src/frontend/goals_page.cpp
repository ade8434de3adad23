// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/goals_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include "frontend/window_support.h"
#include "ui_goals_page.h"

namespace pv {

GoalsPage::GoalsPage(OptionsWindow& model, QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::GoalsPage>()), model_(model), choices_(GoalSubjectChoices()) {
  ui_->setupUi(this);
  hide();
  for (const GoalSubjectChoice& c : choices_) ui_->ComboGoalFor->addItem(Text(c.text));
  // A goal's line is long: it wraps rather than hiding its end.
  ui_->ListGoals->setWordWrap(true);
  ui_->ListGoals->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The spin boxes' text fields carry their names for screen readers.
  for (QAbstractSpinBox* spin : std::initializer_list<QAbstractSpinBox*>{
           ui_->SpinGoalRate, ui_->SpinGoalInappropriate, ui_->SpinGoalUnprompted, ui_->SpinGoalLatency, ui_->SpinGoalSessions}) {
    if (auto* edit = spin->findChild<QLineEdit*>()) edit->setAccessibleName(spin->accessibleName());
  }
  Connect();
}

GoalsPage::~GoalsPage() = default;

QWidget* GoalsPage::Panel() const { return ui_->FrameGoals; }
QPushButton* GoalsPage::DoneButton() const { return ui_->CmdGoalsDone; }

Goal* GoalsPage::Chosen() {
  const int row = ui_->ListGoals->currentRow();
  std::vector<Goal>& goals = model_.controls.Goals;
  return row >= 0 && row < static_cast<int>(goals.size()) ? &goals[static_cast<std::size_t>(row)] : nullptr;
}

void GoalsPage::Connect() {
  connect(ui_->ListGoals, &QListWidget::currentRowChanged, this, [this] { ShowEditor(); });
  connect(ui_->CmdAddGoal, &QPushButton::clicked, this, [this] {
    model_.controls.Goals.push_back(NewGoal());
    ShowList();
    ui_->ListGoals->setCurrentRow(ui_->ListGoals->count() - 1);
    ui_->ComboGoalFor->setFocus();
  });
  connect(ui_->CmdRemoveGoal, &QPushButton::clicked, this, [this] {
    const int row = ui_->ListGoals->currentRow();
    std::vector<Goal>& goals = model_.controls.Goals;
    if (row < 0 || row >= static_cast<int>(goals.size())) return;
    goals.erase(goals.begin() + row);
    ShowList();
    ui_->ListGoals->setCurrentRow(std::min(row, ui_->ListGoals->count() - 1));
    ui_->ListGoals->setFocus();
  });
  const auto changed = [this] { TakeEditor(); };
  connect(ui_->ComboGoalFor, &QComboBox::currentIndexChanged, this, changed);
  for (QCheckBox* box : {ui_->CheckGoalRate, ui_->CheckGoalInappropriate, ui_->CheckGoalUnprompted, ui_->CheckGoalLatency}) {
    connect(box, &QCheckBox::toggled, this, changed);
  }
  for (QDoubleSpinBox* spin : {ui_->SpinGoalRate, ui_->SpinGoalLatency}) connect(spin, &QDoubleSpinBox::valueChanged, this, changed);
  for (QSpinBox* spin : {ui_->SpinGoalInappropriate, ui_->SpinGoalUnprompted, ui_->SpinGoalSessions}) {
    connect(spin, &QSpinBox::valueChanged, this, changed);
  }
}

void GoalsPage::TakeEditor() {
  Goal* g = Chosen();
  if (!g) return;
  const int index = ui_->ComboGoalFor->currentIndex();
  if (index >= 0 && index < static_cast<int>(choices_.size())) SetGoalSubject(*g, choices_[static_cast<std::size_t>(index)]);
  g->appropriatePerMinute = ui_->CheckGoalRate->isChecked() ? std::optional<double>(ui_->SpinGoalRate->value()) : std::nullopt;
  g->inappropriatePercent =
      ui_->CheckGoalInappropriate->isChecked() ? std::optional<int>(ui_->SpinGoalInappropriate->value()) : std::nullopt;
  g->unpromptedPercent = ui_->CheckGoalUnprompted->isChecked() ? std::optional<int>(ui_->SpinGoalUnprompted->value()) : std::nullopt;
  g->medianLatencySeconds = ui_->CheckGoalLatency->isChecked() ? std::optional<double>(ui_->SpinGoalLatency->value()) : std::nullopt;
  g->sessionsRunning = ui_->SpinGoalSessions->value();
  ShowEditor();
  const int row = ui_->ListGoals->currentRow();
  if (QListWidgetItem* entry = ui_->ListGoals->item(row)) entry->setText(Text(GoalListEntry(*g)));
}

void GoalsPage::ShowList() {
  const QSignalBlocker quiet(ui_->ListGoals);
  const int row = ui_->ListGoals->currentRow();
  ui_->ListGoals->clear();
  for (const Goal& g : model_.controls.Goals) ui_->ListGoals->addItem(Text(GoalListEntry(g)));
  ui_->ListGoals->setCurrentRow(std::min(std::max(row, 0), ui_->ListGoals->count() - 1));
  ShowEditor();
}

void GoalsPage::ShowEditor() {
  const Goal* g = Chosen();
  ui_->FrameGoalEditor->setEnabled(g != nullptr);
  ui_->CmdRemoveGoal->setEnabled(g != nullptr);
  if (!g) return;
  const std::vector<QObject*> quiet{ui_->ComboGoalFor, ui_->CheckGoalRate, ui_->CheckGoalInappropriate,
                                    ui_->CheckGoalUnprompted, ui_->CheckGoalLatency, ui_->SpinGoalRate,
                                    ui_->SpinGoalInappropriate, ui_->SpinGoalUnprompted, ui_->SpinGoalLatency,
                                    ui_->SpinGoalSessions};
  for (QObject* o : quiet) o->blockSignals(true);
  int index = GoalSubjectIndex(*g, choices_);
  if (index < 0) {
    // An activity this program does not have (a file from elsewhere): kept as it is.
    choices_.push_back({g->activity, 0, g->activity});
    ui_->ComboGoalFor->addItem(Text(g->activity));
    index = static_cast<int>(choices_.size()) - 1;
  }
  ui_->ComboGoalFor->setCurrentIndex(index);
  const auto show = [](QCheckBox* box, QWidget* spin, bool on) {
    box->setChecked(on);
    spin->setEnabled(on);
  };
  show(ui_->CheckGoalRate, ui_->SpinGoalRate, g->appropriatePerMinute.has_value());
  ui_->SpinGoalRate->setValue(g->appropriatePerMinute.value_or(8));
  show(ui_->CheckGoalInappropriate, ui_->SpinGoalInappropriate, g->inappropriatePercent.has_value());
  ui_->SpinGoalInappropriate->setValue(g->inappropriatePercent.value_or(10));
  show(ui_->CheckGoalUnprompted, ui_->SpinGoalUnprompted, g->unpromptedPercent.has_value());
  ui_->SpinGoalUnprompted->setValue(g->unpromptedPercent.value_or(80));
  show(ui_->CheckGoalLatency, ui_->SpinGoalLatency, g->medianLatencySeconds.has_value());
  ui_->SpinGoalLatency->setValue(g->medianLatencySeconds.value_or(5));
  ui_->SpinGoalSessions->setValue(g->sessionsRunning);
  for (QObject* o : quiet) o->blockSignals(false);
}

void GoalsPage::Refresh() { ShowList(); }

}  // namespace pv

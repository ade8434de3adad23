// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The options window's "Goals" page, a view of the OptionsWindow model's goals: a list of
// the student's goals and, for the goal chosen in it, what it is for and what it sets.

#include <QWidget>
#include <memory>
#include <vector>

#include "frontend/model/goals_page_model.h"
#include "frontend/model/options_window.h"

namespace Ui {
class GoalsPage;
}

class QPushButton;

namespace pv {

class GoalsPage : public QWidget {
  Q_OBJECT

 public:
  GoalsPage(OptionsWindow& model, QWidget* parent);
  ~GoalsPage() override;

  QWidget* Panel() const;
  QPushButton* DoneButton() const;

  // The model changed (another student, the page shown): show it.
  void Refresh();

 private:
  void Connect();
  void ShowList();
  void ShowEditor();
  // The editor's controls into the chosen goal.
  void TakeEditor();
  Goal* Chosen();

  std::unique_ptr<Ui::GoalsPage> ui_;
  OptionsWindow& model_;
  std::vector<GoalSubjectChoice> choices_;
};

}  // namespace pv

// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The activity selection window: a view of the SegmentSelection model over the run's
// check boxes (Context::selection).

#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "frontend/model/segment_selection.h"

namespace Ui {
class FormSegList;
}

class QCheckBox;

namespace pv {

struct Context;

class FormSegList : public QWidget {
  Q_OBJECT

 public:
  struct Navigation {
    std::function<void()> toMainMenu;      // "Back to Main Menu"
    std::function<void()> startActivities;  // the choice is in the run state: show the activity window
  };
  FormSegList(Context& cx, Navigation navigation, QWidget* parent = nullptr);
  ~FormSegList() override;

  // Shows the window and runs its activation, once per showing.
  void ShowAndActivate();
  // Shows the boxes as the run left them (the driver clears those of segments that ran),
  // the student and the stage.
  void Refresh();
  void FitLessonsOnScreen();

  SegmentSelection& Model() { return model_; }

 protected:
  // Closing the window goes back to the main menu, as its button does.
  void closeEvent(QCloseEvent* event) override;

 private:
  std::unique_ptr<Ui::FormSegList> ui_;
  Context& cx_;
  Navigation navigation_;
  SegmentSelection model_;
  std::array<QCheckBox*, 22> boxes_{};
};

}  // namespace pv

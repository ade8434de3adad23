// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two switch pages of the options window, views of the OptionsWindow model's switch
// assignment and switch check: "Switch Inputs" assigns an input to a switch by pressing it,
// "Switch Check" lights while a switch is held, counts what the activities would count and
// holds the acceptance and release times. The options window shows them as its pages.

#include <QTimer>
#include <QWidget>
#include <memory>
#include <optional>

#include "frontend/model/options_window.h"

namespace Ui {
class SwitchPages;
}

class QLabel;
class QListWidget;
class QPushButton;

namespace pv {

struct Context;

class SwitchPages : public QWidget {
  Q_OBJECT

 public:
  SwitchPages(Context& cx, OptionsWindow& model, QWidget* parent);
  ~SwitchPages() override;

  QWidget* InputsPanel() const;
  QWidget* CheckPanel() const;
  std::vector<QPushButton*> DoneButtons() const;

  // The model changed (another student, a page shown): show it.
  void Refresh();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Connect();
  void BeginAssigning(SwitchSide side);
  // False when the key is to do its usual work after all (Tab, not wanted as a switch).
  bool Offer(const SwitchInput& input);
  // Escape or "Stop checking": the keys work the page again.
  void LeaveCheckArea();
  void Remove(SwitchSide side, QListWidget* list);
  void ShowInputs();
  void ShowCheck();
  // The switch inputs of an event of this window: a key, a mouse button, a controller.
  bool Assigning(QObject* watched, QEvent* event);
  bool Checking(QObject* watched, QEvent* event);
  bool OnTryArea(QObject* watched) const;
  double Now() const;
  void AddScanTrial();
  void ShowScanTrial();

  std::unique_ptr<Ui::SwitchPages> ui_;
  Context& cx_;
  OptionsWindow& model_;
  QTimer checkTimer_;
  QLabel* scanTrialText_ = nullptr;
  std::vector<QLabel*> scanTrialPlaces_;
};

}  // namespace pv

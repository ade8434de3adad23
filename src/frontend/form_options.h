// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The options window: a view of the OptionsWindow model, the overview or one page at a time.

#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "frontend/model/options_window.h"

namespace Ui {
class FormOptions;
}

class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

namespace pv {

struct Context;
class SwitchPages;
class PresentationPage;
class GoalsPage;
class VoicePage;

class FormOptions : public QWidget, public OptionsView {
  Q_OBJECT

 public:
  FormOptions(Context& cx, std::function<void()> toMainMenu, QWidget* parent = nullptr);
  ~FormOptions() override;

  // Shows the window and runs its activation, once per showing.
  void ShowAndActivate();

  OptionsWindow& Model() { return model_; }

  void Refresh() override;
  void SpeedPictureMoved() override;
  void FocusTextSpeed() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  struct OptionGroup {
    int OptionsControls::*field;
    std::vector<QRadioButton*> buttons;  // index 0 is button 1
  };
  void ConnectPages();
  void ConnectSpeedPage();
  void AddGroup(int OptionsControls::*field, const QString& name, int count);
  void AddStudentLines();
  void AddSwitchPages();
  void AddPresentationPage();
  void AddGoalsPage();
  void AddVoicePage();
  void KeepRowsInPlace();
  void ShowSwitchPictures();
  QWidget* PanelWidget(OptionsPanel panel) const;
  void MainMenu();

  std::unique_ptr<Ui::FormOptions> ui_;
  Context& cx_;
  std::function<void()> toMainMenu_;
  OptionsWindow model_;
  std::vector<OptionGroup> groups_;
  std::vector<QLabel*> studentLines_;  // one at the top of each page
  QFrame* PicSpeed_ = nullptr;
  SwitchPages* switchPages_ = nullptr;
  QPushButton* CmdSwitchInputs_ = nullptr;
  QPushButton* CmdSwitchCheck_ = nullptr;
  PresentationPage* presentationPage_ = nullptr;
  QPushButton* CmdPresentation_ = nullptr;
  GoalsPage* goalsPage_ = nullptr;
  QPushButton* CmdGoals_ = nullptr;
  VoicePage* voicePage_ = nullptr;
  QPushButton* CmdVoice_ = nullptr;
  OptionsPanel shownPanel_ = OptionsPanel::None;
  bool checkingSpeedBox_ = false;
};

}  // namespace pv

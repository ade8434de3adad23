// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The teacher's side of the program: the main menu, the activity selection, the options
// window and the activity window, and the ways between them.

#include <functional>
#include <memory>
#include <string>

namespace pv {

struct Context;
class StagePresenter;
class FormSplash;
class FormSegList;
class FormOptions;
class MainForm;

class FrontEnd {
 public:
  FrontEnd(Context& cx, StagePresenter& presenter);
  ~FrontEnd();
  FrontEnd(const FrontEnd&) = delete;
  FrontEnd& operator=(const FrontEnd&) = delete;

  // Shows the main menu and runs its activation.
  void ShowMainMenu();

  // Called before the first run of activities and the first showing of the options, where
  // the student's switches may be game controllers: starts them.
  void StartControllersWith(std::function<void()> start) { startControllers_ = std::move(start); }

  FormSplash* Splash() const { return splash_.get(); }
  FormSegList* Selection() const { return selection_.get(); }  // null before the first "Continue"
  FormOptions* Options() const { return options_.get(); }      // null before the first "Options"
  MainForm* Activities() const { return activities_.get(); }   // null when no run is on

 private:
  void ShowSelection();
  void ShowOptions();
  void StartActivities();
  void RunEnded();
  void ExitProgram();

  Context& cx_;
  StagePresenter& presenter_;
  std::unique_ptr<FormSplash> splash_;
  std::unique_ptr<FormSegList> selection_;
  std::unique_ptr<FormOptions> options_;
  std::unique_ptr<MainForm> activities_;
  std::function<void()> startControllers_;
};

// The program's names on the desktop. The window system ends every window's title with the
// program's name, so a window's own title never repeats it.
void NameTheProgram();

// The program's icon on its windows (and so in a dock): the icon theme beside the media
// folder (<prefix>/share/icons/hicolor beside <prefix>/share/parvendal, the build's icons
// beside its program folder), else the desktop's icon theme.
void GiveTheProgramItsIcon(const std::string& mediaFolder);

// For main(): builds the windows and starts at the main menu once the event loop runs.
// Keep the result alive until QApplication::exec() returns.
std::unique_ptr<FrontEnd> ShowMainMenu(Context& cx, StagePresenter& presenter);

}  // namespace pv

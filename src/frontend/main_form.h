#pragma once
// The activity window: a full-screen view of the core's activity window model. Showing it
// runs the driver once; when the driver returns, the owner's callback brings back the
// selection window and this window closes.

#include <QWidget>
#include <functional>
#include <memory>

#include "state/context.h"

namespace Ui {
class MainForm;
}

namespace pv {

class StagePresenter;
class StageWidget;

class MainForm : public QWidget, public ActivityView {
  Q_OBJECT

 public:
  using Activation = std::function<void(Context&)>;

  // `activation` is what a showing runs; by default the driver over the lessons' segments.
  MainForm(Context& cx, StagePresenter& presenter, std::function<void()> onRunEnded,
           Activation activation = {}, QWidget* parent = nullptr);
  ~MainForm() override;

  // Shows the window full screen on the screen the program is on; the run starts as soon
  // as the event loop next runs.
  void ShowActivities();

  int WindowWidth() override;
  int WindowHeight() override;
  void ControlsChanged() override;
  void FocusStage() override;

  StageWidget* Stage() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void RunOnce();
  void Detach();

  std::unique_ptr<Ui::MainForm> ui_;
  Context& cx_;
  StagePresenter& presenter_;
  std::function<void()> onRunEnded_;
  Activation activation_;
  bool runQueued_ = false;
  bool running_ = false;
};

}  // namespace pv

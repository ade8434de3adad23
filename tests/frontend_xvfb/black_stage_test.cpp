// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A student whose stage is black: segments 2 to 9 on the real stage, as designed and black,
// seen on the screen when the activity first waits for a press. With the black stage no pixel
// has a stage colour of the lessons, and every pixel that had none is as it was: the
// pictures, their outlines and the middle line stay. The screenshots are written to the
// temporary folder (PARVENDAL_SCREENSHOTS names another) for a person to look at.

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "activities/segment_table.h"
#include "frontend/main_form.h"
#include "frontend/stage_widget.h"
#include "real_desktop.h"
#include "runtime/driver.h"
#include "runtime/shared_routines.h"
#include "sprites/stage.h"

namespace pv::test {
namespace {

// The stage colours the lessons paint (Lesson 2's halves, Lesson 3's tables), and how far
// off them JPEG noise may bring a picture's ground.
constexpr Pixel kStageColours[] = {Rgb(66, 66, 66), Rgb(66, 0, 0), Rgb(0, 0, 66), Rgb(0, 33, 99), Rgb(0, 66, 0)};
constexpr int kNoise = 10;

bool NearAStageColour(QRgb p) {
  for (Pixel c : kStageColours) {
    const int dr = qRed(p) - static_cast<int>((c >> 16) & 0xFF), dg = qGreen(p) - static_cast<int>((c >> 8) & 0xFF),
              db = qBlue(p) - static_cast<int>(c & 0xFF);
    if (std::abs(dr) <= kNoise && std::abs(dg) <= kNoise && std::abs(db) <= kNoise) return true;
  }
  return false;
}

class FirstWaitPump : public EventPump {
 public:
  FirstWaitPump(EventPump& desktop, std::function<void()> atFirstWait) : desktop_(desktop), atFirstWait_(std::move(atFirstWait)) {}
  void DoEvents() override {
    desktop_.DoEvents();
    if (seen_) return;
    seen_ = true;
    atFirstWait_();
  }
  bool WaitForEvents(double seconds) override { return desktop_.WaitForEvents(seconds); }

 private:
  EventPump& desktop_;
  std::function<void()> atFirstWait_;
  bool seen_ = false;
};

class BlackStage : public RealDesktop, public testing::WithParamInterface<int> {
 protected:
  // The screen when segment `number` first waits for a press.
  QImage ScreenAtFirstWait(int number, StageColours stage) {
    h.cx.profile.Stage = stage;
    h.cx.settings.AnimSpeed = static_cast<std::int32_t>(CalibratedCount());
    h.cx.settings.VisualPromptOn = 2;
    StagePresenter& presenter = platform->presenter();
    EventPump& desktop = *h.cx.platform.events;
    QImage shot;
    FirstWaitPump pump(desktop, [&] {
      FinishAnimation(h.cx);
      QCoreApplication::processEvents();
      shot = presenter.Target()->screen()->grabWindow(presenter.Target()->winId()).toImage().convertToFormat(QImage::Format_RGB32);
      CmdQuit_Click(h.cx);
    });
    h.cx.platform.events = &pump;
    bool ran = false;
    MainForm form(h.cx, presenter, {}, [&](Context& cx) {
      PrepareActivityScreen(cx);
      SegmentTable()[number - 1].Run(cx);
      ran = true;
    });
    form.ShowActivities();
    EXPECT_TRUE(QTest::qWaitFor([&] { return ran && !form.isVisible(); }, 30000));
    h.cx.platform.events = &desktop;
    h.cx.run.QuitRequested = 0;
    // The teacher's buttons and the "Presses Remaining" labels are no part of the stage.
    QPainter blank(&shot);
    for (QWidget* child : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (child != static_cast<QWidget*>(form.Stage()) && child->isVisibleTo(&form)) blank.fillRect(child->geometry(), Qt::black);
    }
    blank.end();
    const char* folder = std::getenv("PARVENDAL_SCREENSHOTS");
    const std::filesystem::path where = folder ? folder : std::filesystem::temp_directory_path().string();
    shot.save(QString::fromStdString((where / ("parvendal_segment_" + std::to_string(number) +
                                               (stage == StageColours::Black ? "_black" : "_as_designed") + ".png"))
                                         .string()));
    return shot;
  }
};

TEST_P(BlackStage, NoPixelHasAStageColourAndThePicturesStay) {
  const int number = GetParam();
  const QImage designed = ScreenAtFirstWait(number, StageColours::AsDesigned);
  const QImage black = ScreenAtFirstWait(number, StageColours::Black);
  ASSERT_FALSE(designed.isNull());
  ASSERT_EQ(designed.size(), black.size());
  int stageColoured = 0, changed = 0, shownPicture = 0, designedStage = 0;
  for (int y = 0; y < black.height(); ++y) {
    const QRgb* b = reinterpret_cast<const QRgb*>(black.constScanLine(y));
    const QRgb* d = reinterpret_cast<const QRgb*>(designed.constScanLine(y));
    for (int x = 0; x < black.width(); ++x) {
      stageColoured += NearAStageColour(b[x]);
      if (NearAStageColour(d[x])) {
        ++designedStage;
        continue;
      }
      shownPicture += (d[x] & 0xFFFFFF) != 0;
      changed += (b[x] & 0xFFFFFF) != (d[x] & 0xFFFFFF);
    }
  }
  EXPECT_EQ(stageColoured, 0) << "pixels of a stage colour on the black stage";
  EXPECT_EQ(changed, 0) << "pixels of the pictures or the middle line that changed";
  EXPECT_GT(shownPicture, 10000) << "the pictures are on the stage";
  if (number != 6 && number != 9) {  // Soccer and Bowling are played on black
    EXPECT_GT(designedStage, 100000) << "as designed, the stage has its colour";
  }
}

INSTANTIATE_TEST_SUITE_P(SegmentsTwoToNine, BlackStage, testing::Range(2, 10),
                         [](const testing::TestParamInfo<int>& info) { return "Segment" + std::to_string(info.param); });

}  // namespace
}  // namespace pv::test

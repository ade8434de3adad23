// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small stage for sprite tests: a harness with patterned scenery saved as the clean
// background, pictures served from memory, a mirror of what was presented, and a
// reference composition that the engine's drawing is checked against.

#include <functional>
#include <string>
#include <vector>

#include "state/context.h"
#include "sprites/sprite.h"
#include "sprites/stage.h"
#include "support/harness.h"

namespace pv::test {

// Copies every presented rectangle of the stage onto `screen`, so that a test can see that
// every change reached it; keeps a copy of the stage at each present when asked.
class ScreenMirror : public Presenter {
 public:
  explicit ScreenMirror(const Surface& stage) : stage_(stage) {}
  void Present(const Rect& changed) override;
  void Flush() override {
    ++flushes;
    if (onFlush) onFlush();
  }
  double RefreshSeconds() override { return refreshSeconds; }
  void Sync() { screen = stage_; }

  Surface screen;
  std::vector<Rect> rects;
  bool keepFrames = false;
  std::vector<Surface> frames;
  int flushes = 0;
  double refreshSeconds = 1.0 / 60.0;
  std::function<void()> onPresent;  // after the change has been copied to `screen`
  std::function<void()> onFlush;

 private:
  const Surface& stage_;
};

using Shape = std::function<bool(int x, int y)>;

// A picture black outside its shape, with a colour that differs pixel by pixel.
Surface ShapePicture(int w, int h, const Shape& inside, int tint = 0);
// White where the stage shows through, black inside the shape.
Surface ShapeMask(int w, int h, const Shape& inside);
// A shape with holes, so that a wrong mask or offset shows.
bool Holed(int x, int y);

// Reference composition: `part` (sx, sy, pw, ph) of the picture onto `stage` at (x, y).
void ComposeOnto(Surface& stage, const Surface& picture, const Surface& mask, int x, int y, DrawMode mode);
void ComposePartOnto(Surface& stage, const Surface& picture, const Surface& mask, int x, int y, int sx, int sy,
                     int pw, int ph, DrawMode mode);

struct SpriteStage {
  explicit SpriteStage(int width = 40, int height = 30);

  Harness h;
  Context& cx;
  ScreenMirror mirror;

  // Patterned scenery on the stage, saved as the clean background.
  void PaintScenery();
  // Registers name.jpg and name_mask.jpg (working folder, bare names).
  void AddPicture(const std::string& name, const Surface& picture, const Surface& mask);
  // Registers a holed w x h sprite picture and loads it.
  Sprite LoadHoled(const std::string& name, int w, int h, int tint = 0);
  // The clean background with the sprite composed at its stored position.
  Surface Expected(const Sprite& s, DrawMode mode) const;
  long Delays() const { return static_cast<long>(h.delays.counts.size()); }
};

// Number of pixels that differ (0 for equal surfaces of equal size; -1 for other sizes).
long Differences(const Surface& a, const Surface& b);

}  // namespace pv::test

// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stage_fixture.h"

#include "runtime/driver.h"
#include "sprites/drawing.h"
#include "sprites/picture_pool.h"

namespace pv::test {

void ScreenMirror::Present(const Rect& changed) {
  rects.push_back(changed);
  for (int y = changed.y; y < changed.y + changed.h; ++y) {
    for (int x = changed.x; x < changed.x + changed.w; ++x) screen.Set(x, y, stage_.At(x, y));
  }
  if (keepFrames) frames.push_back(stage_);
  if (onPresent) onPresent();
}

Surface ShapePicture(int w, int h, const Shape& inside, int tint) {
  Surface s(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (inside(x, y)) s.Set(x, y, Rgb(0x80 | x, 0x40 | y, 0x20 + tint));
    }
  }
  return s;
}

Surface ShapeMask(int w, int h, const Shape& inside) {
  Surface s(w, h, 0xFFFFFF);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (inside(x, y)) s.Set(x, y, 0);
    }
  }
  return s;
}

bool Holed(int x, int y) { return (x + 2 * y) % 4 != 0; }

void ComposePartOnto(Surface& stage, const Surface& picture, const Surface& mask, int x, int y, int sx, int sy,
                     int pw, int ph, DrawMode mode) {
  for (int j = 0; j < ph; ++j) {
    for (int i = 0; i < pw; ++i) {
      const int X = x + i, Y = y + j;
      if (X < 0 || Y < 0 || X >= stage.Width() || Y >= stage.Height()) continue;
      const Pixel bg = stage.At(X, Y), pic = picture.At(sx + i, sy + j);
      switch (mode) {
        case DrawMode::Masked: stage.Set(X, Y, (bg & mask.At(sx + i, sy + j)) | pic); break;
        case DrawMode::Opaque: stage.Set(X, Y, pic); break;
        case DrawMode::Additive: stage.Set(X, Y, bg | pic); break;
      }
    }
  }
}

void ComposeOnto(Surface& stage, const Surface& picture, const Surface& mask, int x, int y, DrawMode mode) {
  ComposePartOnto(stage, picture, mask, x, y, 0, 0, picture.Width(), picture.Height(), mode);
}

SpriteStage::SpriteStage(int width, int height) : cx(h.cx), mirror(h.cx.win.PBACK) {
  h.SetWindowSize(width, height);
  h.Touch("com_stop.wav");  // the set-up stops any sound with it
  PrepareActivityScreen(cx);
  cx.platform.presenter = &mirror;
  mirror.Sync();
}

void SpriteStage::PaintScenery() {
  Surface& stage = cx.win.PBACK;
  for (int y = 0; y < stage.Height(); ++y) {
    for (int x = 0; x < stage.Width(); ++x) stage.Set(x, y, Rgb(x * 5 + 1, y * 7 + 3, (x * y) & 0xFF));
  }
  SaveBackground(cx);
  mirror.Sync();
}

void SpriteStage::AddPicture(const std::string& name, const Surface& picture, const Surface& mask) {
  h.pictures.files[name + ".jpg"] = picture;
  h.pictures.files[name + "_mask.jpg"] = mask;
}

Sprite SpriteStage::LoadHoled(const std::string& name, int w, int h, int tint) {
  AddPicture(name, ShapePicture(w, h, Holed, tint), ShapeMask(w, h, Holed));
  Sprite s;
  LoadSprite(cx, s, name);
  return s;
}

Surface SpriteStage::Expected(const Sprite& s, DrawMode mode) const {
  Surface e = cx.win.PBSaveBack;
  ComposeOnto(e, cx.win.PBPic[s.Slot], cx.win.PBMask[s.Slot], s.Left, s.Top, mode);
  return e;
}

long Differences(const Surface& a, const Surface& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return -1;
  long n = 0;
  for (std::size_t i = 0; i < a.Pixels().size(); ++i) n += a.Pixels()[i] != b.Pixels()[i];
  return n;
}

}  // namespace pv::test

// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The activities that put pieces together, played to their end on the smallest stage and on
// a large one: where each piece lands is read from the stage the real activity drew (the
// pictures at the size the build rendered them), and the built pictures' shapes are laid
// there to see that the pieces fit: each feature inside the face at its own part, each ring
// around its peg, each item standing on the table top, the slices filling the tin.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "../../activities/common/activity_media.h"
#include "../../activities/common/activity_scripts.h"
#include "activities/activities.h"
#include "support/activity_runner.h"
#include "support/built_pictures.h"
#include "support/harness.h"

namespace pv::test {
namespace {

struct StageSize {
  int w, h;
};
constexpr StageSize kStages[] = {{1024, 768}, {1280, 1024}};
void PrintTo(const StageSize& s, std::ostream* os) { *os << s.w << "x" << s.h; }

// A picture's shape, as its built mask draws it: black inside.
class Shape {
 public:
  explicit Shape(const std::string& picture) : mask_(LoadedPicture(picture + "_mask.jpg")) {}
  int Width() const { return mask_.Width(); }
  int Height() const { return mask_.Height(); }
  bool At(int x, int y) const {
    return x >= 0 && y >= 0 && x < mask_.Width() && y < mask_.Height() && (mask_.At(x, y) & 0xFF) < 128;
  }

 private:
  const Surface& mask_;
};

// Where a piece landed on the stage.
struct Placed {
  std::string picture;
  Rect rect;
};

// The pieces the Select presses carried, in order, each where it stood once it had landed:
// a piece not yet placed that the stage of the Select's wait showed, and the landing stage
// shows somewhere else. A piece that lands behind a front of its own (a ring on its peg) is
// read by that front, drawn where the piece is: PICTURE + frontSuffix.
std::vector<Placed> Landings(const ActivityRunner& run, const std::vector<std::string>& pieces,
                             const std::string& frontSuffix = "") {
  std::vector<Placed> placed;
  std::set<std::string> done;
  for (const Turn& t : run.Turns()) {
    if (t.act != Act::Select || t.action.landed.IsEmpty()) continue;
    for (const std::string& piece : pieces) {
      if (done.contains(piece)) continue;
      const Rect before = WherePictureIs(t.stage, piece);
      const Rect after = WherePictureIs(t.action.landed, piece + frontSuffix);
      if (before.Empty() || after.Empty() || after == before) continue;
      placed.push_back({piece, after});
      done.insert(piece);
    }
  }
  return placed;
}

// The places of a picture that stands more than once on a stage, left to right: each run of
// columns that shows it.
std::vector<Rect> PlacesOf(const Surface& stage, const std::string& picture) {
  const Pixel colour = PictureColour(picture);
  std::vector<Rect> places;
  bool inRun = false;
  for (int x = 0; x <= stage.Width(); ++x) {
    int top = stage.Height(), bottom = -1;
    for (int y = 0; x < stage.Width() && y < stage.Height(); ++y) {
      if (stage.At(x, y) != colour) continue;
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
    if (bottom >= 0 && !inRun) places.push_back({x - 1, top - 1, 0, 0});
    if (bottom >= 0) {
      Rect& r = places.back();
      const int y0 = std::min(r.y, top - 1), y1 = std::max(r.y + r.h, bottom + 2);
      r = {r.x, y0, x + 2 - r.x, y1 - y0};
    }
    inRun = bottom >= 0;
  }
  return places;
}

std::string Text(const Rect& r) {
  return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" + std::to_string(r.h);
}

int CentreX(const Rect& r) { return r.x + r.w / 2; }
int CentreY(const Rect& r) { return r.y + r.h / 2; }

// One activity played on a stage of the given size with the pictures at their built sizes.
struct Played {
  Played(StageSize stage, int iterations, std::vector<double> randomValues = {}) {
    h.SetWindowSize(stage.w, stage.h);
    ProvideLesson5To7Media(h);
    h.cx.run.RunIterations = static_cast<std::int16_t>(iterations);
    h.random.values.assign(randomValues.begin(), randomValues.end());
    run.emplace(h);
    run->KeepStages();
  }
  void Play(ActivityRoutine routine) {
    run->Run(routine);
    ASSERT_TRUE(run->EndedByItself()) << "acts left: " << run->ActsLeft();
  }
  Harness h;
  std::optional<ActivityRunner> run;
};

class PiecesFit : public ::testing::TestWithParam<StageSize> {};

// A face's features as the lesson puts them on: each inside the face's outline, centred on
// it, the eyes above the nose above the mouth, no feature over another.
void ExpectAFace(const std::string& face, const Rect& faceAt, const std::vector<Placed>& features,
                 const std::string& eyes, const std::string& nose, const std::string& mouth) {
  const Shape faceShape(face);
  ASSERT_EQ(faceAt.w, faceShape.Width());
  std::vector<Rect> at(3);
  for (const Placed& f : features) {
    SCOPED_TRACE(f.picture + " at " + Text(f.rect) + " on the face at " + Text(faceAt));
    const Shape shape(f.picture);
    ASSERT_EQ(f.rect.w, shape.Width());
    long outside = 0, inside = 0;
    for (int y = 0; y < shape.Height(); ++y)
      for (int x = 0; x < shape.Width(); ++x) {
        if (!shape.At(x, y)) continue;
        ++inside;
        outside += !faceShape.At(f.rect.x - faceAt.x + x, f.rect.y - faceAt.y + y);
      }
    EXPECT_GT(inside, 0);
    EXPECT_EQ(outside, 0) << "pixels of the feature off the face";
    EXPECT_LE(std::abs(CentreX(f.rect) - CentreX(faceAt)), 1) << "centred on the face";
    if (f.picture == eyes) at[0] = f.rect;
    if (f.picture == nose) at[1] = f.rect;
    if (f.picture == mouth) at[2] = f.rect;
  }
  ASSERT_FALSE(at[0].Empty() || at[1].Empty() || at[2].Empty()) << "not every feature was placed";
  EXPECT_LT(CentreY(at[0]), CentreY(faceAt)) << "the eyes in the upper half";
  EXPECT_LT(CentreY(at[0]), CentreY(at[1])) << "the eyes above the nose";
  EXPECT_LT(CentreY(at[1]), CentreY(at[2])) << "the nose above the mouth";
  EXPECT_GT(CentreY(at[2]), CentreY(faceAt)) << "the mouth in the lower half";
  for (std::size_t i = 0; i < features.size(); ++i)
    for (std::size_t j = i + 1; j < features.size(); ++j) {
      const Shape a(features[i].picture), b(features[j].picture);
      long both = 0;
      for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
          both += a.At(x, y) && b.At(features[i].rect.x - features[j].rect.x + x, features[i].rect.y - features[j].rect.y + y);
      EXPECT_EQ(both, 0) << features[i].picture << " over " << features[j].picture;
    }
}

TEST_P(PiecesFit, MakingAFacePutsEachFeatureInTheFaceAtItsPart) {
  Played p(GetParam(), 1);
  p.run->Script(Repeat({Act::Step, Act::Select}, 3));  // the pointer onto each feature, and Select
  p.Play(RunMakingAFace);
  const Rect face = WherePictureIs(p.run->Turns().front().stage, "aobj_face");
  const std::vector<Placed> features = Landings(*p.run, {"aobj_face_mouth", "aobj_face_nose", "aobj_face_eyes"});
  ASSERT_EQ(features.size(), 3u);
  ExpectAFace("aobj_face", face, features, "aobj_face_eyes", "aobj_face_nose", "aobj_face_mouth");
}

TEST_P(PiecesFit, MakeAFaceWithChoicesPutsEveryChoiceInTheFaceAtItsPart) {
  // Three faces: the first made of the first choices, the second of the second, the third of
  // the third.
  Played p(GetParam(), 3);
  for (int choice = 1; choice <= 3; ++choice)
    for (int feature = 0; feature < 3; ++feature) p.run->Step(choice).Select();
  p.Play(RunMakeAFaceWithChoices);
  const Rect face = WherePictureIs(p.run->Turns().front().stage, "aobj_cartoon_face");
  for (int choice = 1; choice <= 3; ++choice) {
    SCOPED_TRACE("choice " + std::to_string(choice));
    const std::string n = "_" + std::to_string(choice);
    const std::string eyes = "aobj_cartoon_eyes" + n, nose = "aobj_cartoon_nose" + n, mouth = "aobj_cartoon_mouth" + n;
    const std::vector<Placed> features = Landings(*p.run, {eyes, nose, mouth});
    ASSERT_EQ(features.size(), 3u);
    ExpectAFace("aobj_cartoon_face", face, features, eyes, nose, mouth);
  }
}

// The leftmost and rightmost column of a shape's row; an empty span where the row is empty.
struct Span {
  int left = 0, right = -1;
  int Width() const { return right - left + 1; }
};
Span RowOf(const Shape& s, int y) {
  Span span{s.Width(), -1};
  for (int x = 0; x < s.Width(); ++x)
    if (s.At(x, y)) span = {std::min(span.left, x), x};
  return span;
}
int LowestRow(const Shape& s) {
  for (int y = s.Height(); y-- > 0;)
    if (RowOf(s, y).right >= 0) return y;
  return -1;
}

TEST_P(PiecesFit, RingTossPutsEachRingAroundItsPegDownOnItsFoot) {
  Played p(GetParam(), 1);
  p.run->Step(1).Select().Step(3).Select().Step(5).Select();  // a ring onto each peg
  p.Play(RunRingToss);
  const std::vector<Rect> pegs = PlacesOf(p.run->Turns().front().stage, "aobj_ringtoss_base_low");
  ASSERT_EQ(pegs.size(), 3u);
  const std::vector<Placed> rings =
      Landings(*p.run, {"aobj_ringtoss_red", "aobj_ringtoss_blue", "aobj_ringtoss_purple"}, "_cover");
  ASSERT_EQ(rings.size(), 3u);
  const Shape peg("aobj_ringtoss_base_low");
  for (std::size_t i = 0; i < rings.size(); ++i) {
    const Rect& at = rings[i].rect;
    const Rect& pegAt = pegs[i];
    SCOPED_TRACE(rings[i].picture + " at " + Text(at) + " on the peg at " + Text(pegAt));
    const Shape ring(rings[i].picture);
    ASSERT_EQ(at.w, ring.Width());
    ASSERT_EQ(pegAt.w, peg.Width());
    const int dy = at.y - pegAt.y, dx = at.x - pegAt.x;  // the ring's place on the peg's picture
    // The pole stands up out of the ring.
    const Span pole = RowOf(peg, dy - 1);
    ASSERT_GT(pole.Width(), 0) << "the pole does not stand up out of the ring";
    // The ring goes round the pole: in the row where the ring's hole is widest, the pole
    // stands inside the hole.
    Span hole;
    for (int y = 0; y < ring.Height(); ++y) {
      const Span outer = RowOf(ring, y);
      Span gap{outer.right, -1};
      for (int x = outer.left; x <= outer.right; ++x)
        if (!ring.At(x, y)) gap = {std::min(gap.left, x), x};
      if (gap.Width() > hole.Width()) hole = gap;
    }
    ASSERT_GT(hole.Width(), 0) << "the ring has no hole";
    EXPECT_GE(pole.left, dx + hole.left) << "the pole passes through the ring's hole";
    EXPECT_LE(pole.right, dx + hole.right) << "the pole passes through the ring's hole";
    // Down on the peg's foot, which is wider than the pole, not hanging on the pole.
    const Span under = RowOf(peg, dy + LowestRow(ring));
    EXPECT_GT(under.Width(), 2 * pole.Width()) << "the ring's lowest row is not on the foot";
  }
}

TEST_P(PiecesFit, SettingTheTablePutsEachItemStandingOnTheTableTop) {
  Played p(GetParam(), 1, PlacesOneStepAhead(8));
  p.run->Script(Repeat({Act::Step, Act::Select}, 7));
  p.Play(RunSettingTheTable);
  const Rect table = WherePictureIs(p.run->Turns().front().stage, "aobj_table");
  const std::vector<Placed> items =
      Landings(*p.run, {"aobj_table_plate", "aobj_table_cup", "aobj_table_hamburger", "aobj_table_ketchup",
                        "aobj_table_mustard", "aobj_table_coke", "aobj_table_potato_chips"});
  ASSERT_EQ(items.size(), 7u);
  const Shape tableShape("aobj_table");
  ASSERT_EQ(table.w, tableShape.Width());
  // The top seen from above: from the table's back edge down to its front edge, the first row
  // that spans the whole table.
  int back = 0, front = 0;
  while (back < tableShape.Height() && RowOf(tableShape, back).Width() <= 0) ++back;
  front = back;
  while (front < tableShape.Height() && RowOf(tableShape, front).Width() < tableShape.Width() - 2) ++front;
  ASSERT_LT(front, tableShape.Height());
  for (const Placed& item : items) {
    SCOPED_TRACE(item.picture + " at " + Text(item.rect) + " on the table at " + Text(table));
    const Shape shape(item.picture);
    ASSERT_EQ(item.rect.w, shape.Width());
    // It stands where its shape ends at the bottom: that row is on the top, and every pixel
    // of it on the table.
    const int foot = LowestRow(shape);
    const int onTable = item.rect.y - table.y + foot;
    EXPECT_GT(onTable, back) << "behind the table";
    EXPECT_LT(onTable, front) << "not on the top";
    const Span span = RowOf(shape, foot);
    long off = 0;
    for (int x = span.left; x <= span.right; ++x)
      off += shape.At(x, foot) && !tableShape.At(item.rect.x - table.x + x, onTable);
    EXPECT_EQ(off, 0) << "pixels of its foot off the table";
  }
}

TEST_P(PiecesFit, PizzaSlicesFillTheTinWithoutGapsOrOverlaps) {
  Played p(GetParam(), 1, Join({Shuffle(0.5), PlacesOneStepAhead(8)}));
  p.run->Script(Repeat({Act::Step, Act::Select}, 7));
  p.Play(RunPizza);
  const Rect tin = WherePictureIs(p.run->Turns().front().stage, "aobj_pizza_tin");
  std::vector<std::string> slices;
  for (int k = 1; k <= 7; ++k) slices.push_back("aobj_pizza_slice_" + std::to_string(k));
  const std::vector<Placed> placed = Landings(*p.run, slices);
  ASSERT_EQ(placed.size(), 7u);
  const Shape tinShape("aobj_pizza_tin");
  ASSERT_EQ(tin.w, tinShape.Width());
  std::vector<int> cover(static_cast<std::size_t>(tin.w) * tin.h, 0);
  long offTheTin = 0;
  for (const Placed& slice : placed) {
    const Shape shape(slice.picture);
    ASSERT_EQ(slice.rect.w, shape.Width());
    for (int y = 0; y < shape.Height(); ++y)
      for (int x = 0; x < shape.Width(); ++x) {
        if (!shape.At(x, y)) continue;
        const int tx = slice.rect.x - tin.x + x, ty = slice.rect.y - tin.y + y;
        if (!tinShape.At(tx, ty)) {
          ++offTheTin;
          continue;
        }
        ++cover[static_cast<std::size_t>(ty) * tin.w + tx];
      }
  }
  long tinPixels = 0, covered = 0, twice = 0;
  int left = tin.w, right = -1, top = tin.h, bottom = -1;  // around the pizza
  for (int y = 0; y < tin.h; ++y)
    for (int x = 0; x < tin.w; ++x) {
      const int c = cover[static_cast<std::size_t>(y) * tin.w + x];
      tinPixels += tinShape.At(x, y);
      covered += c > 0;
      twice += c > 1;
      if (c > 0) left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    }
  // A gap: a pixel no slice covers between covered pixels of its row or of its column (the
  // whole pizza is round: every row and column of it is covered from end to end).
  auto covers = [&](int x, int y) { return cover[static_cast<std::size_t>(y) * tin.w + x] > 0; };
  long gaps = 0;
  for (int y = 0; y < tin.h; ++y)
    for (int x = 0; x < tin.w; ++x) {
      if (covers(x, y)) continue;
      bool l = false, r = false, u = false, d = false;
      for (int i = 0; i < x && !l; ++i) l = covers(i, y);
      for (int i = x + 1; i < tin.w && !r; ++i) r = covers(i, y);
      for (int i = 0; i < y && !u; ++i) u = covers(x, i);
      for (int i = y + 1; i < tin.h && !d; ++i) d = covers(x, i);
      gaps += (l && r) || (u && d);
    }
  EXPECT_EQ(offTheTin, 0) << "pixels of slices off the tin";
  EXPECT_EQ(gaps, 0) << "pixels of the tin showing between the slices";
  // Only the outlines along the seven cuts are covered twice: a cut runs from the middle to
  // the rim (at most half the tin's width), two outline halves of at most 4 pixels each.
  EXPECT_LT(twice, 7 * (tin.w / 2) * 8) << "slices overlap";
  // The pizza lies in the middle of the tin, with only a narrow rim of the tin round it.
  EXPECT_LE(std::abs(left - (tin.w - 1 - right)), 3) << "the pizza is off the middle of the tin";
  EXPECT_LE(std::abs(top - (tin.h - 1 - bottom)), 3) << "the pizza is off the middle of the tin";
  EXPECT_GT(covered, 0.8 * tinPixels) << "the slices do not fill the tin";
}

INSTANTIATE_TEST_SUITE_P(Stages, PiecesFit, ::testing::ValuesIn(kStages),
                         [](const ::testing::TestParamInfo<StageSize>& info) {
                           return "At" + std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

}  // namespace
}  // namespace pv::test

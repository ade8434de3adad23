// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sprites/switch_placement.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace pv::test {
namespace {

struct PlaceCase {
  const char* what;
  Rect picture;
  std::vector<Rect> objects;
  Rect expected;
};

void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.what; }

// A 100 x 80 stage; gaps of 4 pixels are kept to every object.
const PlaceCase kCases[] = {
    {"clear of everything: where it was", {10, 10, 20, 10}, {{50, 50, 10, 10}}, {10, 10, 20, 10}},
    {"partly off the stage: moved in", {90, 75, 20, 10}, {}, {80, 70, 20, 10}},
    {"over an object's top edge: moved up, the shortest way", {40, 20, 20, 10}, {{30, 26, 40, 30}},
     {40, 12, 20, 10}},
    {"over an object's left edge: moved left", {20, 40, 20, 10}, {{36, 20, 40, 50}}, {12, 40, 20, 10}},
    {"no room above: moved below", {40, 2, 20, 10}, {{0, 0, 100, 8}}, {40, 12, 20, 10}},
    {"over two objects: the nearest place clear of both", {40, 30, 20, 10}, {{0, 20, 55, 30}, {58, 0, 42, 80}},
     {34, 6, 20, 10}},
    {"no room for the gap: touching, not covering", {40, 30, 20, 10}, {{0, 0, 40, 80}, {60, 0, 40, 80}},
     {40, 30, 20, 10}},
    {"no room for the gap, moved: the nearest place that touches", {35, 30, 20, 10},
     {{0, 0, 40, 80}, {60, 0, 40, 80}}, {40, 30, 20, 10}},
    {"no place uncovered: the least covered, then the nearest", {30, 30, 30, 10},
     {{0, 0, 40, 80}, {65, 0, 35, 80}}, {35, 30, 30, 10}},
    {"no place at all: kept on the stage", {40, 30, 20, 10}, {{0, 0, 100, 80}}, {40, 30, 20, 10}},
    {"no place at all, partly off the stage: moved in", {90, 75, 20, 10}, {{0, 0, 100, 80}}, {80, 70, 20, 10}},
};

class ClearPlaceCases : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(ClearPlaceCases, MovesThePictureTheLeastDistanceClearOfTheObjects) {
  const PlaceCase& c = GetParam();
  EXPECT_EQ(ClearPlace(c.picture, 100, 80, c.objects), c.expected);
}

INSTANTIATE_TEST_SUITE_P(SwitchPlacement, ClearPlaceCases, ::testing::ValuesIn(kCases));

}  // namespace
}  // namespace pv::test

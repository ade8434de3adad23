// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rendering one prepared SVG into the picture and its mask.

#include <QByteArray>
#include <QImage>

#include "picture_recipe.h"

namespace pv::pictures {

struct PictureAndMask {
  QImage picture;  // RGB32: the drawing over black, exactly black outside the shape
  QImage mask;     // RGB32: white where the stage shows through, black under the shape
};

// Renders at the recipe's scale and crop, then mirrors and turns the result.
// Throws std::runtime_error when the SVG cannot be read.
PictureAndMask Render(const QByteArray& svg, const Recipe& recipe);

// The drawing as it stands, `width` pixels wide (its height in proportion), transparent
// where it draws nothing: a front-end picture for the windows.
QImage RenderAtWidth(const QByteArray& svg, const Recipe& recipe, int width);

// The split of a rendered RGBA image: a pixel belongs to the shape when it is at least half
// covered, so the mask is hard-edged and the picture is black wherever the mask is white.
PictureAndMask SplitByCoverage(const QImage& rendered);

// The same drawing painted over a solid colour: the picture fills its rectangle, and the
// mask is black all over.
PictureAndMask PaintOverGround(const QImage& rendered, QRgb ground);

// Paints the shape's pixels that lie within `width` pixels of its edge (or of the picture's
// border) in the light outline colour.
void DrawLightOutline(QImage& rendered, int width);

inline constexpr QRgb kOutlineColour = 0xFFFFFFFF;

}  // namespace pv::pictures

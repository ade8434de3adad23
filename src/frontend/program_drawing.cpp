// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/program_drawing.h"

#include <QImage>

#include "formats/ppm_decoder.h"
#include "frontend/window_support.h"
#include "platform/files.h"
#include "state/context.h"

namespace pv {

namespace {

// The largest of our renderings, the banner for density 2, is 1.5 MB; anything far larger
// is not one of them.
constexpr std::size_t kLargestRendering = 4 << 20;

// The rendering for screens of density `density` (1 or 2), or a null image when it is
// missing, too large or not a PPM. Read by our own few lines: Qt's image reader would first
// look through every image plugin, which costs more than the pictures.
QImage LoadRendering(Context& cx, const std::string& name, int density) {
  const std::string file = cx.InMediaFolder(name + (density == 1 ? ".ppm" : "@2x.ppm"));
  bool exists = false;
  std::string bytes;
  if (!cx.platform.files->ReadBeginning(file, kLargestRendering + 1, exists, bytes).Ok() || !exists ||
      bytes.size() > kLargestRendering) {
    return {};
  }
  Surface picture;
  if (!DecodePpm(bytes, picture).empty()) return {};
  QImage image = ToImage(picture);
  image.setDevicePixelRatio(density);
  return image;
}

}  // namespace

QIcon ProgramDrawingIcon(Context& cx, const std::string& name) {
  QIcon icon;
  for (int density : {1, 2}) {
    const QImage rendering = LoadRendering(cx, name, density);
    if (!rendering.isNull()) icon.addPixmap(QPixmap::fromImage(rendering));
  }
  if (!icon.isNull()) return icon;
  const QPixmap picture = ProgramPicture(cx, name + ".jpg");
  return picture.isNull() ? QIcon() : QIcon(picture);
}

QPixmap ProgramDrawingPixmap(Context& cx, const std::string& name, qreal dpr) {
  QImage rendering = LoadRendering(cx, name, dpr > 1 ? 2 : 1);
  if (rendering.isNull()) rendering = LoadRendering(cx, name, dpr > 1 ? 1 : 2);
  if (rendering.isNull()) return ProgramPicture(cx, name + ".jpg");
  const QSize shown = (rendering.deviceIndependentSize() * dpr).toSize();
  if (rendering.size() != shown) rendering = rendering.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  rendering.setDevicePixelRatio(dpr);
  return QPixmap::fromImage(rendering);
}

}  // namespace pv

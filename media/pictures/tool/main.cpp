// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// pv_picture_tool: renders the program's pictures from their SVG sources.
//
//   pv_picture_tool render SOURCES_DIR OUT_DIR NAME SOURCE [option=value ...]
//       one recipe (a line of pictures.txt): NAME.jpg and its mask, or a frame series;
//       with shown=WIDTH also NAME.ppm and NAME@2x.ppm
//   pv_picture_tool sheet RECIPES_FILE PICTURE_DIR OUT.png [NAME_REGEX]
//       the contact sheet of everything the recipes produce
//
// Runs without a display: the Qt platform defaults to "offscreen".

#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include <QFile>
#include <QGuiApplication>

#include "contact_sheet.h"
#include "jpeg_writer.h"
#include "picture_recipe.h"
#include "raster.h"
#include "recipe_file.h"
#include "svg_source.h"

namespace {

using namespace pv::pictures;

// The offscreen platform complains about a missing runtime folder, which a build does not
// need; everything else goes through.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtDebugMsg || type == QtInfoMsg) return;
  if (message.startsWith("QStandardPaths:")) return;
  std::cerr << message.toStdString() << "\n";
}

QByteArray ReadFile(const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + path);
  return file.readAll();
}

// A PPM holds no alpha channel: a rendering that is see-through anywhere is refused.
void WritePpm(const QImage& image, const std::string& path) {
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < argb.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    for (int x = 0; x < argb.width(); ++x) {
      if (qAlpha(line[x]) != 255) throw std::runtime_error(path + " would be see-through: give the drawing a background");
    }
  }
  if (!argb.convertToFormat(QImage::Format_RGB32).save(QString::fromStdString(path), "PPM")) {
    throw std::runtime_error("cannot write " + path);
  }
}

int RenderRecipe(const std::vector<std::string>& args) {
  const std::string sources = args[0], out = args[1];
  const Recipe recipe = ParseRecipe({args.begin() + 2, args.end()});
  const QByteArray svg = ReadFile(sources + "/" + recipe.source);
  const auto names = OutputNames(recipe);
  for (std::size_t i = 0; i < names.size(); ++i) {
    const PictureAndMask result = Render(PrepareSvg(svg, recipe, static_cast<int>(i) + 1), recipe);
    WriteJpeg(result.picture, out + "/" + names[i] + ".jpg");
    const std::string mask = MaskName(recipe, names[i]);
    if (!mask.empty()) WriteJpeg(result.mask, out + "/" + mask + ".jpg");
  }
  if (recipe.shown_width) {
    const QByteArray drawing = PrepareSvg(svg, recipe, 1);
    WritePpm(RenderAtWidth(drawing, recipe, *recipe.shown_width), out + "/" + recipe.name + ".ppm");
    WritePpm(RenderAtWidth(drawing, recipe, 2 * *recipe.shown_width), out + "/" + recipe.name + "@2x.ppm");
  }
  return 0;
}

int RenderSheet(const std::vector<std::string>& args) {
  SheetOptions options;
  options.picture_dir = args[1];
  if (args.size() > 3) options.only = args[3];
  const QImage sheet = ComposeContactSheet(ReadRecipeFile(args[0]), options);
  if (!sheet.save(QString::fromStdString(args[2]), "PNG")) {
    throw std::runtime_error("cannot write " + args[2]);
  }
  return 0;
}

int Usage() {
  std::cerr << "usage: pv_picture_tool render SOURCES_DIR OUT_DIR NAME SOURCE [option=value ...]\n"
               "       pv_picture_tool sheet RECIPES_FILE PICTURE_DIR OUT.png [NAME_REGEX]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  qInstallMessageHandler(QuietMessages);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Fonts (the menu buttons' names) need the GUI application object.
  QGuiApplication app(argc, argv);
  const std::vector<std::string> args(argv + 1, argv + argc);
  try {
    if (args.size() >= 4 && args[0] == "render") return RenderRecipe({args.begin() + 1, args.end()});
    if (args.size() >= 4 && args[0] == "sheet") return RenderSheet({args.begin() + 1, args.end()});
    return Usage();
  } catch (const std::exception& e) {
    std::cerr << "pv_picture_tool: " << e.what() << "\n";
    return 1;
  }
}

// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The guide's pictures: each <img> names a PNG of the program folder that decodes, is of a
// size a page can show, is a real picture rather than a blank, and has words for readers who
// cannot see it; taken again in other folders, every one comes out the same.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/temp_folder.h"

namespace pv::test {
namespace {

std::filesystem::path ProgramFolder() {
  const char* folder = std::getenv("PARVENDAL_PROGRAM_DIR");
  return folder && *folder ? folder : PV_BUILT_PROGRAM_DIR;
}

std::string Guide() {
  std::ifstream in(ProgramFolder() / "aobj_user_guide.htm", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Img {
  std::string src;
  std::string alt;
};

std::vector<Img> Images(const std::string& html) {
  std::vector<Img> images;
  const std::regex tag(R"(<img\b[^>]*>)", std::regex::icase);
  const std::regex src(R"re(\bsrc\s*=\s*"([^"]*)")re", std::regex::icase);
  const std::regex alt(R"re(\balt\s*=\s*"([^"]*)")re", std::regex::icase);
  for (auto it = std::sregex_iterator(html.begin(), html.end(), tag); it != std::sregex_iterator(); ++it) {
    const std::string t = it->str();
    std::smatch m;
    Img image;
    if (std::regex_search(t, m, src)) image.src = m[1];
    if (std::regex_search(t, m, alt)) image.alt = m[1];
    images.push_back(image);
  }
  return images;
}

// QImage needs an application for its PNG plug-in; no window is opened.
QGuiApplication& App() {
  static int argc = 1;
  static char name[] = "test_media_guide";
  static char* argv[] = {name, nullptr};
  static const auto app = std::make_unique<QGuiApplication>(argc, argv);
  return *app;
}

TEST(GuideImages, ImagesOfTheGuideAreLocalPngsWithAltText) {
  const std::string html = Guide();
  ASSERT_FALSE(html.empty()) << "no guide in " << ProgramFolder();
  EXPECT_EQ(html.find("Screenshot to come"), std::string::npos);
  const std::vector<Img> images = Images(html);
  EXPECT_GE(images.size(), 7u);
  std::set<std::string> seen;
  for (const Img& image : images) {
    SCOPED_TRACE(image.src);
    EXPECT_TRUE(std::regex_match(image.src, std::regex(R"([a-z0-9_]+\.png)"))) << "a plain file name of the program folder";
    EXPECT_TRUE(seen.insert(image.src).second) << "shown twice";
    EXPECT_GE(image.alt.size(), 20u) << "alt text that says what the picture shows";
  }
}

TEST(GuideImages, EveryImageIsAScreenshotInTheProgramFolder) {
  App();
  const std::vector<Img> images = Images(Guide());
  ASSERT_FALSE(images.empty());
  for (const Img& image : images) {
    SCOPED_TRACE(image.src);
    const QString path = QString::fromStdString((ProgramFolder() / image.src).string());
    QImageReader reader(path);
    EXPECT_EQ(reader.format(), "png");
    const QImage picture = reader.read();
    ASSERT_FALSE(picture.isNull()) << reader.errorString().toStdString();
    EXPECT_GE(picture.width(), 300);
    EXPECT_LE(picture.width(), 1024);
    EXPECT_GE(picture.height(), 150);
    EXPECT_LE(picture.height(), 1200);
    // A window or a stage has many colours; a failed grab is one flat colour.
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); y += 4) {
      for (int x = 0; x < picture.width(); x += 4) colours.insert(picture.pixel(x, y));
    }
    EXPECT_GE(colours.size(), 8) << "looks blank";
  }
}

// Nothing of where they were taken shows on the screenshots: a teacher would read the build's
// folders as the place of the students' files. Taken again with other folders, each is the
// same picture.
TEST(GuideImages, TheScreenshotsAreTheSameWhereverTheyAreTaken) {
  App();
  namespace fs = std::filesystem;
  const pv::test::TempFolder elsewhere;
  const fs::path& root = elsewhere.path;
  const fs::path program = root / "program", work = root / "another work folder", run = root / "run";
  fs::create_directories(program);
  fs::create_directories(run);
  fs::permissions(run, fs::perms::owner_all);
  for (const fs::directory_entry& e : fs::directory_iterator(ProgramFolder())) {
    if (e.path().extension() == ".jpg" || e.path().extension() == ".ppm") {
      fs::create_symlink(fs::absolute(e.path()), program / e.path().filename());
    }
  }
  const ProcessOutcome shot = RunProcess(PV_GUIDE_SHOTS, {program.string(), PV_SOUND_MANIFEST, work.string()},
                                         {std::string("QT_QPA_PLATFORM=offscreen:configfile=") + PV_GUIDE_SCREEN,
                                          "QT_QPA_OFFSCREEN_NO_GLX=1", "SDL_AUDIODRIVER=dummy",
                                          "XDG_RUNTIME_DIR=" + run.string()});
  ASSERT_TRUE(shot.exited) << shot.output;
  ASSERT_EQ(shot.status, 0) << shot.output;
  const std::vector<Img> images = Images(Guide());
  ASSERT_FALSE(images.empty());
  for (const Img& image : images) {
    const QImage built(QString::fromStdString((ProgramFolder() / image.src).string()));
    const QImage again(QString::fromStdString((program / image.src).string()));
    EXPECT_FALSE(again.isNull()) << image.src;
    EXPECT_TRUE(built == again) << image.src << " differs when taken in " << work;
  }
}

}  // namespace
}  // namespace pv::test

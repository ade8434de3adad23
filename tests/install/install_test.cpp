// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Installed like a Linux application: every file where the desktop looks for it, the
// installed program started from its desktop entry with a data folder of its own (made on
// first start, with the delivered teacher) or a chosen one, its pictures from share/, a run's
// records in the data folder; and a Debian package with its dependencies and no lintian error.

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "support/file_bytes.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using pv::ReadBytes;
using pv::test::ProcessOutcome;
using pv::test::RunProcess;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A program of the system, as the shell would find it.
std::string SystemProgram(const std::string& name) {
  for (const char* folder : {"/usr/bin", "/bin", "/usr/sbin", "/sbin"}) {
    if (fs::exists(fs::path(folder) / name)) return (fs::path(folder) / name).string();
  }
  return name;
}

class Installed : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(root / "home");
    fs::create_directories(root / "run");
    fs::permissions(root / "run", fs::perms::owner_all);
    const ProcessOutcome installed = RunProcess(PV_CMAKE, {"--install", PV_BUILD_DIR, "--prefix", prefix().string()}, {});
    ASSERT_EQ(installed.status, 0) << installed.output;
  }

  fs::path prefix() const { return root / "usr"; }
  fs::path xdgData() const { return root / "home" / "data"; }
  fs::path log() const { return root / "robot.log"; }

  // The command of the installed desktop entry, found on the PATH the desktop would use.
  std::string DesktopCommand() const {
    const std::string entry = ReadBytes(prefix() / "share/applications/org.parvendal.Parvendal.desktop");
    std::smatch exec;
    if (!std::regex_search(entry, exec, std::regex("\nExec=([^\n ]+)"))) return "";
    const fs::path command = exec[1].str();
    return command.is_absolute() ? command.string() : (prefix() / "bin" / command).string();
  }

  // Starts the installed program offscreen on a screen of 1024 x 768, without sound, with the
  // robot, a home and a data home of its own, and waits for it to end.
  ProcessOutcome RunInstalled(const std::vector<std::string>& arguments, const std::vector<std::string>& extra = {}) {
    std::vector<std::string> environment = {
        "HOME=" + (root / "home").string(),
        "XDG_DATA_HOME=" + xdgData().string(),
        "XDG_RUNTIME_DIR=" + (root / "run").string(),
        "PATH=" + (prefix() / "bin").string() + ":/usr/bin:/bin",
        std::string("QT_QPA_PLATFORM=offscreen:configfile=") + PV_SCREEN_CONFIG,
        "QT_QPA_OFFSCREEN_NO_GLX=1",
        "SDL_AUDIODRIVER=dummy",
        std::string("QT_PLUGIN_PATH=") + PV_ROBOT_PLUGINS,
        "QT_QPA_GENERIC_PLUGINS=pvrobot",
        "PV_ROBOT_LOG=" + log().string(),
        std::string("LD_PRELOAD=") + PV_OPENED_SOUNDFONTS,
        "PV_OPENED_LOG=" + (root / "soundfonts.log").string(),
    };
    environment.insert(environment.end(), extra.begin(), extra.end());
    return RunProcess(DesktopCommand(), arguments, environment, 180);
  }

  std::vector<std::string> Logged(const std::string& prefixText) const {
    std::vector<std::string> found;
    for (const std::string& line : Lines(ReadBytes(log()))) {
      if (line.rfind(prefixText, 0) == 0) found.push_back(line.substr(prefixText.size()));
    }
    return found;
  }

  // What a run by the robot must have left: the student's settings, report and table in
  // `data`, a record of the activity in both, nothing half-written; the student page said
  // where the data folder came from (`origin`).
  void ExpectARunRecordedIn(const fs::path& data, const std::string& origin) {
    EXPECT_EQ(Logged("menu pictures: "), std::vector<std::string>{"5 of 5"}) << "the pictures come from share/";
    const std::string entry = ReadBytes(prefix() / "share/applications/org.parvendal.Parvendal.desktop");
    std::smatch wmClass;
    ASSERT_TRUE(std::regex_search(entry, wmClass, std::regex("\nStartupWMClass=([^\n]+)"))) << entry;
    EXPECT_EQ(Logged("window class: "), std::vector<std::string>{wmClass[1].str()});
    EXPECT_EQ(Logged("window icon sizes: "), std::vector<std::string>{"16 22 24 32 48 64 128 256"});
    EXPECT_EQ(Logged("data folder note: "),
              std::vector<std::string>{"The students' files are kept in " + data.string() + ", " + origin});
    const std::vector<std::string> lit = Logged("stage lit: ");
    ASSERT_EQ(lit.size(), 1u);
    EXPECT_GT(std::stod(lit[0]), 5.0) << "the activity's pictures are on the stage";
    EXPECT_EQ(Logged("progress window: "), std::vector<std::string>{"Progress of Robin"});
    const std::vector<std::string> period = Logged("progress period: ");
    ASSERT_EQ(period.size(), 1u) << ReadBytes(log());
    EXPECT_NE(period[0].find("1 session"), std::string::npos) << "the run is in the window: " << period[0];
    EXPECT_EQ(Logged("done"), std::vector<std::string>{""});

    EXPECT_TRUE(fs::is_regular_file(data / "Robin.lgn"));
    const std::string report = ReadBytes(data / "Robin.sta");
    EXPECT_NE(report.find("Activity: "), std::string::npos) << "a record in the report";
    EXPECT_TRUE(std::regex_search(report, std::regex("Number of Left \\(Step\\) Presses: [1-9]"))) << report;
    EXPECT_TRUE(std::regex_search(report, std::regex("Number of Right \\(Select\\) Presses: [1-9]"))) << report;
    const std::vector<std::string> table = Lines(ReadBytes(data / "Robin.csv"));
    EXPECT_GE(table.size(), 5u) << "four heading lines and a row";
    for (const fs::directory_entry& e : fs::directory_iterator(data)) {
      const std::string name = e.path().filename().string();
      EXPECT_FALSE(name.ends_with(".new") || name.ends_with(".lock")) << name << " left behind";
    }
  }

  pv::test::TempFolder folder;
  const fs::path root = folder.path;
};

TEST_F(Installed, EveryFileIsWhereTheDesktopLooksForItAndPassesItsChecks) {
  EXPECT_TRUE(fs::is_regular_file(prefix() / "bin/parvendal"));
  EXPECT_TRUE(fs::is_regular_file(prefix() / PV_PROGRESS_MODULE)) << "the progress window";
  const fs::path media = prefix() / "share/parvendal";
  EXPECT_EQ(ReadBytes(media / "teacher.lgn"), ReadBytes(PV_DELIVERED_TEACHER)) << "the delivered teacher, uncalibrated";
  for (const char* file : {"aobj_gong.wav", "aobj_user_guide.htm", "aobj_switch_red.jpg", "aobj_switch_mask.jpg",
                           "music_instruments.sf2", "music_instruments.notes", "music_instruments.sf2.license",
                           "ui_banner.ppm", "ui_banner@2x.ppm", "ui_button_exit.ppm", "ui_button_exit@2x.ppm"}) {
    EXPECT_TRUE(fs::is_regular_file(media / file)) << file;
  }
  // The windows in German (--language de, or a German desktop).
  EXPECT_TRUE(fs::is_regular_file(media / "translations/parvendal_de.qm"));
  for (const fs::directory_entry& e : fs::directory_iterator(media)) {
    const std::string extension = e.path().extension().string();
    const std::string name = e.path().filename().string();
    const bool known = extension == ".jpg" || extension == ".ppm" || extension == ".png" || extension == ".wav" ||
                       extension == ".mid" || extension == ".htm" || name == "teacher.lgn" ||
                       name.starts_with("music_instruments.") || name == "translations";
    EXPECT_TRUE(known) << e.path().filename() << ": only media and the delivered teacher";
  }

  const fs::path icons = prefix() / "share/icons/hicolor";
  EXPECT_TRUE(fs::is_regular_file(icons / "scalable/apps/org.parvendal.Parvendal.svg"));
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    const std::string px = std::to_string(size);
    const QImage icon(QString::fromStdString((icons / (px + "x" + px) / "apps/org.parvendal.Parvendal.png").string()));
    EXPECT_EQ(icon.size(), QSize(size, size)) << px;
  }
  EXPECT_TRUE(fs::is_regular_file(prefix() / "share/man/man1/parvendal.1.gz"));

  const std::string entry = (prefix() / "share/applications/org.parvendal.Parvendal.desktop").string();
  const ProcessOutcome desktop = RunProcess(SystemProgram("desktop-file-validate"), {entry}, {});
  EXPECT_EQ(desktop.status, 0) << desktop.output;
  EXPECT_EQ(desktop.output.find("error"), std::string::npos) << desktop.output;
  const std::string metainfo = (prefix() / "share/metainfo/org.parvendal.Parvendal.metainfo.xml").string();
  const ProcessOutcome appstream = RunProcess(SystemProgram("appstreamcli"), {"validate", "--no-net", metainfo}, {});
  EXPECT_EQ(appstream.status, 0) << appstream.output;
  const std::string xml = ReadBytes(metainfo);
  EXPECT_NE(xml.find("<project_license>GPL-3.0-or-later AND CC-BY-SA-4.0 AND MIT</project_license>"), std::string::npos);
  EXPECT_TRUE(std::regex_search(xml, std::regex("<release version=\"[0-9.]+\" date=\"[0-9]{4}-[0-9]{2}-[0-9]{2}\">")));
}

TEST_F(Installed, TheFirstStartMakesTheDataFolderAndARunWritesItsRecordsThere) {
  // Soccer, an activity with music.
  const ProcessOutcome run = RunInstalled({}, {"PV_ROBOT_SEGMENT=6"});
  EXPECT_TRUE(run.exited) << (run.timedOut ? "still running at the time limit\n" : "") << run.output << ReadBytes(log());
  EXPECT_EQ(run.status, 0) << run.output;
  // Nothing but the first-run calibration speaks: a missing picture or sound would.
  const std::vector<std::string> messages = Logged("message: ");
  ASSERT_EQ(messages.size(), 2u) << ReadBytes(log());
  EXPECT_EQ(messages[0].rfind("The program will now calculate an initial animation speed.", 0), 0u) << messages[0];
  EXPECT_EQ(messages[1], "Calculation Complete");

  const fs::path data = xdgData() / "parvendal";
  ExpectARunRecordedIn(data, "the default data folder");
  // The music plays from the instruments installed with it, the ones its loudness was
  // measured with, not from the whole General MIDI soundfont.
  const std::vector<std::string> soundfonts = Lines(ReadBytes(root / "soundfonts.log"));
  ASSERT_FALSE(soundfonts.empty()) << "no soundfont was read: the music did not play";
  for (const std::string& soundfont : soundfonts) {
    EXPECT_EQ(soundfont, (prefix() / "share/parvendal/music_instruments.sf2").string());
  }
  const std::string teacher = ReadBytes(data / "teacher.lgn");
  EXPECT_NE(teacher, ReadBytes(PV_DELIVERED_TEACHER)) << "the measured speed is stored";
  EXPECT_NE(teacher.substr(0, 1), "-");
  EXPECT_EQ(ReadBytes(prefix() / "share/parvendal/teacher.lgn"), ReadBytes(PV_DELIVERED_TEACHER)) << "share/ is only read";
}

TEST_F(Installed, AChosenDataFolderTakesThePlaceOfTheDefaultOne) {
  // A school's shared folder, in use already: the teacher's speed is measured.
  const fs::path shared = root / "school share";
  fs::create_directories(shared);
  std::ofstream(shared / "teacher.lgn", std::ios::binary) << " 2000 \r\n 3 \r\n 1 \r\n 2 \r\n 3 \r\n 1 \r\n 5 \r\n 1 \r\n 10 \r\n";
  // Named relative to where the program starts; the option goes before the variable.
  const std::string relative = fs::relative(shared, fs::current_path()).string();
  const ProcessOutcome run = RunInstalled({"--data-folder", relative}, {"PARVENDAL_DATA=" + (root / "missing").string()});
  EXPECT_TRUE(run.exited) << (run.timedOut ? "still running at the time limit\n" : "") << run.output << ReadBytes(log());
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(Logged("message: "), std::vector<std::string>{}) << "no calibration, no complaint";
  ExpectARunRecordedIn(shared, "named by the option --data-folder");
  EXPECT_FALSE(fs::exists(xdgData() / "parvendal")) << "the default data folder is not made";
}

TEST_F(Installed, TheSettingsFileOfTheComputerNamesTheDataFolderOfEveryUser) {
  // Installed as delivered: nothing set, every line a comment.
  const fs::path settings = prefix() / "etc/parvendal/parvendal.conf";
  const std::string delivered = ReadBytes(settings);
  ASSERT_NE(delivered, "");
  EXPECT_NE(delivered.find("\n#folder = "), std::string::npos) << delivered;
  // Set by the school's IT person; a later install keeps what they set.
  const fs::path shared = root / "school share";
  fs::create_directories(shared);
  const std::string set = "[data]\nfolder = " + shared.string() + "\n";
  std::ofstream(settings, std::ios::binary | std::ios::trunc) << set;
  const ProcessOutcome again = RunProcess(PV_CMAKE, {"--install", PV_BUILD_DIR, "--prefix", prefix().string()}, {});
  ASSERT_EQ(again.status, 0) << again.output;
  EXPECT_EQ(ReadBytes(settings), set);

  const ProcessOutcome help = RunProcess(DesktopCommand(), {"--help"}, {});
  EXPECT_NE(help.output.find(settings.string()), std::string::npos) << "the help names the file\n" << help.output;
  const ProcessOutcome run = RunInstalled({});
  EXPECT_TRUE(run.exited) << (run.timedOut ? "still running at the time limit\n" : "") << run.output << ReadBytes(log());
  EXPECT_EQ(run.status, 0) << run.output;
  ExpectARunRecordedIn(shared, "named in " + settings.string());
  EXPECT_FALSE(fs::exists(xdgData() / "parvendal")) << "the default data folder is not made";
}

// The Debian packages of the build, by package name.
std::map<std::string, fs::path> MakePackages(const fs::path& out) {
  const ProcessOutcome packed =
      RunProcess(PV_CPACK, {"-G", "DEB", "--config", std::string(PV_BUILD_DIR) + "/CPackConfig.cmake", "-B", out.string()},
                 {"PATH=/usr/bin:/bin"}, 240);
  EXPECT_EQ(packed.status, 0) << packed.output;
  std::map<std::string, fs::path> debs;
  for (const fs::directory_entry& e : fs::directory_iterator(out)) {
    const std::string name = e.path().filename().string();
    if (e.path().extension() == ".deb") debs[name.substr(0, name.find('_'))] = e.path();
  }
  return debs;
}

std::string Field(const fs::path& deb, const char* field) {
  return RunProcess(SystemProgram("dpkg-deb"), {"--field", deb.string(), field}, {}).output;
}

// Two packages, made twice from one build: byte for byte the same both times, the program in
// one for amd64 and the media in one for every architecture, each needing what it must, and
// nothing that lintian finds fault with (what it notes is mended or overridden with a reason).
TEST(Package, TheProgramAndItsMediaInTwoPackagesTheSameAtEveryBuildThatLintianFindsNothingIn) {
  const pv::test::TempFolder first, second;
  const std::map<std::string, fs::path> debs = MakePackages(first.path);
  const std::map<std::string, fs::path> again = MakePackages(second.path);
  ASSERT_EQ(debs.size(), 2u);
  ASSERT_TRUE(debs.count("parvendal") && debs.count("parvendal-data"));
  for (const auto& [package, deb] : debs) {
    ASSERT_TRUE(again.count(package));
    EXPECT_EQ(deb.filename(), again.at(package).filename());
    EXPECT_TRUE(ReadBytes(deb) == ReadBytes(again.at(package))) << package << ": two package builds differ";
  }
  const fs::path program = debs.at("parvendal"), media = debs.at("parvendal-data");

  const struct {
    const fs::path& deb;
    const char* field;
    std::vector<std::string> holds, lacks;
  } fields[] = {
      {program, "Architecture", {"amd64"}, {}},
      {media, "Architecture", {"all"}, {}},
      {program, "Depends",
       {"parvendal-data (= ", "libqt6widgets6", "libsdl2-2.0-0", "libfluidsynth3", "libsndfile1", "libjpeg62-turbo",
        "qt6-qpa-plugins"},
       {"soundfont"}},
      // The whole General MIDI soundfont only for a piece the installed instruments cannot
      // play; what opens the user guide and the students' reports.
      {program, "Recommends", {"fluid-soundfont-gm", "xdg-utils"}, {}},
      {media, "Depends", {}, {"parvendal"}},
      {program, "Maintainer", {"The Parvendal developers <"}, {}},
  };
  for (const auto& f : fields) {
    const std::string value = Field(f.deb, f.field);
    for (const std::string& held : f.holds) EXPECT_NE(value.find(held), std::string::npos) << f.field << ": " << value;
    for (const std::string& lacked : f.lacks) EXPECT_EQ(value.find(lacked), std::string::npos) << f.field << ": " << value;
  }

  const struct {
    const fs::path& deb;
    std::vector<std::string> holds, lacks;
  } contents[] = {
      {program,
       {"./usr/bin/parvendal", "./usr/" PV_PROGRESS_MODULE, "./etc/parvendal/parvendal.conf", "./usr/share/applications/org.parvendal.Parvendal.desktop",
        "./usr/share/icons/hicolor/16x16/apps/org.parvendal.Parvendal.png", "./usr/share/man/man1/parvendal.1.gz",
        "./usr/share/doc/parvendal/copyright"},
       {"./usr/share/parvendal/"}},
      {media,
       {"./usr/share/parvendal/music_instruments.sf2", "./usr/share/parvendal/music_instruments.notes",
        "./usr/share/parvendal/teacher.lgn", "./usr/share/parvendal/aobj_user_guide.htm",
        "./usr/share/doc/parvendal-data/copyright"},
       {"./usr/bin/"}},
  };
  for (const auto& c : contents) {
    const std::string listed = RunProcess(SystemProgram("dpkg-deb"), {"--contents", c.deb.string()}, {}).output;
    for (const std::string& held : c.holds) EXPECT_NE(listed.find(" " + held + "\n"), std::string::npos) << held;
    for (const std::string& lacked : c.lacks) EXPECT_EQ(listed.find(" " + lacked), std::string::npos) << lacked;
  }

  // The settings file of the computer is the administrator's: dpkg keeps their changes.
  const std::string conffiles = RunProcess(SystemProgram("dpkg-deb"), {"--info", program.string(), "conffiles"}, {}).output;
  EXPECT_EQ(conffiles, "/etc/parvendal/parvendal.conf\n");

  const ProcessOutcome lintian =
      RunProcess(SystemProgram("lintian"), {"--display-info", "--fail-on", "error,warning,info", program.string(), media.string()},
                 {"PATH=/usr/bin:/bin", "LANG=C.UTF-8"}, 240);
  EXPECT_EQ(lintian.status, 0) << lintian.output;
  for (const char* kind : {"E: ", "W: ", "I: "}) EXPECT_EQ(lintian.output.find(kind), std::string::npos) << lintian.output;
}

}  // namespace

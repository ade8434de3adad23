// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A Qt "generic" plugin that plays the teacher and the student in the real, installed
// program, which knows nothing of it: loaded with QT_PLUGIN_PATH and
// QT_QPA_GENERIC_PLUGINS=pvrobot, it adds the student Robin, runs one activity with a press
// of each switch, goes back, opens Robin's progress window and ends the program from its
// menu. Every message box is noted and answered with OK. What it sees is written, a line at a
// time, to $PV_ROBOT_LOG; the stage as it saw it to $PV_ROBOT_SHOT and the progress window to
// $PV_ROBOT_PROGRESS_SHOT, when set, for a look. The activity is the third (no music), or the
// one numbered $PV_ROBOT_SEGMENT.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QGenericPlugin>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <vector>

namespace {

class Robot : public QObject {
 public:
  Robot() : log_(qEnvironmentVariable("PV_ROBOT_LOG")) {
    log_.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text);
    sinceStart_.start();
    Script();
    connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
    timer_.start(100);
  }

 private:
  struct Step {
    const char* what;
    std::function<bool()> ready;  // the step waits until this holds
    std::function<void()> act;
  };

  void Note(const QString& line) {
    log_.write((line + "\n").toUtf8());
    log_.flush();
  }

  static QWidget* Window(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->objectName() == name && w->isVisible()) return w;
    }
    return nullptr;
  }
  template <class T>
  static T* Child(const char* window, const char* name) {
    QWidget* w = Window(window);
    T* child = w ? w->findChild<T*>(name) : nullptr;
    return child && child->isVisible() ? child : nullptr;
  }
  static bool Shown(const char* window, const char* name) { return Child<QWidget>(window, name) != nullptr; }
  static void Click(const char* window, const char* name) {
    if (auto* b = Child<QAbstractButton>(window, name)) b->click();
  }
  // Waits `seconds` from the moment the step became the current one.
  std::function<bool()> After(double seconds) {
    return [this, seconds] { return waited_.elapsed() >= seconds * 1000; };
  }
  void Key(Qt::Key key) {
    if (QWidget* stage = Window("MainForm")) {
      QTest::keyPress(stage, key);
      QTest::keyRelease(stage, key);
    }
  }
  void Script() {
    steps_.push_back({"main menu", [] { return Shown("FormSplash", "ImgSplashData"); }, [this] {
                        int pictures = 0;
                        for (const char* b : {"ImgButSplashStart", "ImgButSplashOptions", "ImgSplashData",
                                              "ImgButSplashUG", "ImgButSplashExit"}) {
                          if (auto* button = Child<QPushButton>("FormSplash", b); button && !button->icon().isNull()) ++pictures;
                        }
                        Note(QString("menu pictures: %1 of 5").arg(pictures));
                        // What a dock matches the window to its desktop entry by, and shows.
                        Note("window class: " + QGuiApplication::applicationName());
                        std::vector<int> widths;
                        for (const QSize& size : Window("FormSplash")->windowIcon().availableSizes()) {
                          widths.push_back(size.width());
                        }
                        std::sort(widths.begin(), widths.end());
                        QStringList sizes;
                        for (int width : widths) sizes << QString::number(width);
                        Note("window icon sizes: " + sizes.join(' '));
                        Click("FormSplash", "ImgSplashData");
                      }});
    steps_.push_back({"student page", [] { return Shown("FormSplash", "TextAddLogon"); }, [this] {
                        const auto* note = Child<QLabel>("FormSplash", "LabelDataFolder");
                        Note("data folder note: " + (note ? note->text() : QString("none shown")));
                        auto* name = Child<QLineEdit>("FormSplash", "TextAddLogon");
                        name->setFocus();
                        QTest::keyClicks(name, "Robin");
                        Click("FormSplash", "CmdButAddLogon");
                      }});
    steps_.push_back({"back", After(0.3), [] { Click("FormSplash", "CmdStudentBack"); }});
    steps_.push_back({"start", [] { return Shown("FormSplash", "ImgButSplashStart"); },
                      [] { Click("FormSplash", "ImgButSplashStart"); }});
    steps_.push_back({"log on", [] { return Shown("FormSplash", "ListLogon"); }, [this] {
                        auto* list = Child<QListWidget>("FormSplash", "ListLogon");
                        const auto found = list->findItems("Robin", Qt::MatchExactly);
                        if (found.isEmpty()) {
                          Note("Robin is not in the list");
                          return;
                        }
                        list->setCurrentItem(found.front());
                        Click("FormSplash", "CmdLogonContinue");
                      }});
    steps_.push_back({"choose", [] { return Shown("FormSegList", "CmdSegmentStart"); }, [] {
                        const QByteArray box = "CheckSegment_" + qEnvironmentVariable("PV_ROBOT_SEGMENT", "3").toUtf8();
                        Child<QCheckBox>("FormSegList", box.constData())->setChecked(true);
                        Click("FormSegList", "CmdSegmentStart");
                      }});
    steps_.push_back({"stage", [this] { return Window("MainForm") && waited_.elapsed() > 2000; }, [this] {
                        const QImage stage = Window("MainForm")->findChild<QWidget*>("PBACK")->grab().toImage();
                        qint64 lit = 0;
                        for (int y = 0; y < stage.height(); y += 2) {
                          for (int x = 0; x < stage.width(); x += 2) lit += qGray(stage.pixel(x, y)) > 40;
                        }
                        const double share = 400.0 * lit / (qint64(stage.width()) * stage.height());
                        Note(QString("stage lit: %1 %").arg(share, 0, 'f', 1));
                        if (qEnvironmentVariableIsSet("PV_ROBOT_SHOT")) stage.save(qEnvironmentVariable("PV_ROBOT_SHOT"));
                      }});
    steps_.push_back({"step switch", After(0.5), [this] { Key(Qt::Key_Space); }});
    steps_.push_back({"select switch", After(0.5), [this] { Key(Qt::Key_Return); }});
    steps_.push_back({"next", After(0.5), [] { Click("MainForm", "CmdNext"); }});
    steps_.push_back({"quit", After(1), [] { Click("MainForm", "CmdQuit"); }});
    steps_.push_back({"run ended", [] { return !Window("MainForm") && Shown("FormSegList", "CmdMainMenu"); },
                      [] { Click("FormSegList", "CmdMainMenu"); }});
    // The progress window of the run just recorded, from the module the program opens for it.
    steps_.push_back({"student data", [] { return Shown("FormSplash", "ImgSplashData"); },
                      [] { Click("FormSplash", "ImgSplashData"); }});
    steps_.push_back({"progress", [] { return Shown("FormSplash", "ListLogon2"); }, [this] {
                        auto* list = Child<QListWidget>("FormSplash", "ListLogon2");
                        const auto found = list->findItems("Robin", Qt::MatchExactly);
                        if (found.isEmpty()) {
                          Note("Robin is not in the student list");
                          return;
                        }
                        list->setCurrentItem(found.front());
                        Click("FormSplash", "CmdProgress");
                      }});
    steps_.push_back({"progress window", [] {
                        const auto* period = Child<QLabel>("FormProgress", "LabProgressPeriod");
                        return period && !period->text().startsWith("Reading");
                      }, [this] {
                        Note("progress window: " + Window("FormProgress")->windowTitle());
                        Note("progress period: " + Child<QLabel>("FormProgress", "LabProgressPeriod")->text());
                        if (qEnvironmentVariableIsSet("PV_ROBOT_PROGRESS_SHOT")) {
                          Window("FormProgress")->grab().save(qEnvironmentVariable("PV_ROBOT_PROGRESS_SHOT"));
                        }
                        Window("FormProgress")->close();
                      }});
    steps_.push_back({"student page back", [] { return !Window("FormProgress") && Shown("FormSplash", "CmdStudentBack"); },
                      [] { Click("FormSplash", "CmdStudentBack"); }});
    steps_.push_back({"exit", [] { return Shown("FormSplash", "ImgButSplashExit"); }, [this] {
                        Note("done");
                        Click("FormSplash", "ImgButSplashExit");
                      }});
  }

  void Tick() {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      if (box->isVisible() && box != answered_) {
        answered_ = box;
        Note("message: " + box->text().replace('\n', ' '));
        QTimer::singleShot(0, box, [box] { box->button(QMessageBox::Ok)->click(); });
      }
      return;
    }
    // A step may open a nested event loop (a message box); no step starts inside another.
    if (acting_ || next_ >= steps_.size()) return;
    if (!started_) {
      waited_.start();
      started_ = true;
    }
    if (!steps_[next_].ready()) return;
    acting_ = true;
    const Step& step = steps_[next_++];
    started_ = false;
    Note(QString("step %1 at %2 s").arg(step.what).arg(sinceStart_.elapsed() / 1000.0, 0, 'f', 1));
    // Acted outside this tick: Qt fires no timer again while its own slot runs, so a message
    // box the step opens could not be answered from here.
    QTimer::singleShot(0, this, [this, &step] {
      step.act();
      acting_ = false;
    });
  }

  QFile log_;
  QTimer timer_;
  std::vector<Step> steps_;
  std::size_t next_ = 0;
  bool acting_ = false;
  bool started_ = false;
  QElapsedTimer waited_;
  QElapsedTimer sinceStart_;
  QPointer<QMessageBox> answered_;
};

}  // namespace

class RobotPlugin : public QGenericPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "robot.json")

 public:
  QObject* create(const QString& key, const QString&) override {
    return key == "pvrobot" ? new Robot : nullptr;
  }
};

#include "robot.moc"

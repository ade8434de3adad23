// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The translations keep up with the sources: lupdate, run over the sources into a copy of each
// .ts as a translator would, finds no text without its translation and none that went away,
// and every translation keeps the places (%1, %2, ...) its English text fills.

#include <gtest/gtest.h>

#include <QDomDocument>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <filesystem>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/temp_folder.h"

namespace pv {
namespace {

namespace fs = std::filesystem;

struct Message {
  QString context, source, translation, type;
};

std::vector<Message> MessagesOf(const fs::path& ts) {
  QFile file(QString::fromStdString(ts.string()));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << ts;
  QDomDocument document;
  EXPECT_TRUE(document.setContent(&file)) << ts;
  std::vector<Message> messages;
  const QDomNodeList contexts = document.elementsByTagName("context");
  for (int c = 0; c < contexts.size(); ++c) {
    const QDomElement context = contexts.at(c).toElement();
    const QDomNodeList entries = context.elementsByTagName("message");
    for (int m = 0; m < entries.size(); ++m) {
      const QDomElement message = entries.at(m).toElement();
      const QDomElement translation = message.firstChildElement("translation");
      messages.push_back({context.firstChildElement("name").text(), message.firstChildElement("source").text(),
                          translation.text(), translation.attribute("type")});
    }
  }
  return messages;
}

QSet<QString> PlacesOf(const QString& text) {
  QSet<QString> places;
  const QRegularExpression place("%L?([1-9])");
  for (auto it = place.globalMatch(text); it.hasNext();) places.insert(it.next().captured(1));
  return places;
}

TEST(Translations, LupdateFindsEveryTextOfTheSourcesTranslated) {
  const fs::path sources = PV_SOURCE_DIR;
  for (const fs::path ts : {sources / "translations/parvendal_de.ts"}) {
    SCOPED_TRACE(ts.string());
    const std::vector<Message> kept = MessagesOf(ts);
    ASSERT_GT(kept.size(), 500u);
    test::TempFolder temp;
    const fs::path copy = temp.path / ts.filename();
    fs::copy_file(ts, copy);
    std::vector<std::string> arguments;
    for (const std::string option : {PV_LUPDATE_OPTIONS}) arguments.push_back(option);
    for (const std::string more : {(sources / "src").string(), std::string("-ts"), copy.string()}) arguments.push_back(more);
    const test::ProcessOutcome lupdate = test::RunProcess(PV_LUPDATE, arguments, {"LC_ALL=C.UTF-8"}, 120);
    ASSERT_TRUE(lupdate.exited && lupdate.status == 0) << lupdate.output;

    const std::vector<Message> updated = MessagesOf(copy);
    EXPECT_EQ(updated.size(), kept.size()) << "texts came or went: run the target update_translations";
    for (const Message& m : updated) {
      const std::string where = m.context.toStdString() + ": \"" + m.source.toStdString() + "\"";
      EXPECT_TRUE(m.type.isEmpty()) << where << " is " << m.type.toStdString();
      EXPECT_FALSE(m.translation.isEmpty()) << where << " has no translation";
      EXPECT_EQ(PlacesOf(m.translation), PlacesOf(m.source)) << where << " -> \"" << m.translation.toStdString() << "\"";
    }
  }
}

}  // namespace
}  // namespace pv

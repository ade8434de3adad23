// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "svg_source.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include <QDomDocument>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace pv::pictures {

namespace {

std::vector<double> Numbers(const QString& text, const QString& what) {
  std::vector<double> values;
  for (const QString& word : text.split(QRegularExpression("[\\s,]+"), Qt::SkipEmptyParts)) {
    bool ok = false;
    values.push_back(word.toDouble(&ok));
    if (!ok) throw std::runtime_error("bad number in " + what.toStdString() + ": " + text.toStdString());
  }
  return values;
}

// Where the element stands between its two poses at series position t.
double Progress(const std::vector<double>& v, std::size_t first_window, double t) {
  double t0 = 0.0, t1 = 1.0;
  if (v.size() >= first_window + 2) {
    t0 = v[first_window];
    t1 = v[first_window + 1];
  }
  if (t1 <= t0) return t >= t1 ? 1.0 : 0.0;
  return std::clamp((t - t0) / (t1 - t0), 0.0, 1.0);
}

QString PoseTransform(QDomElement& e, double t) {
  QString pose;
  if (e.hasAttribute("pv:move")) {
    const auto v = Numbers(e.attribute("pv:move"), "pv:move");
    if (v.size() != 4 && v.size() != 6) throw std::runtime_error("pv:move takes 4 or 6 numbers");
    const double p = Progress(v, 4, t);
    pose += QString("translate(%1 %2) ").arg(v[0] + (v[2] - v[0]) * p).arg(v[1] + (v[3] - v[1]) * p);
  }
  if (e.hasAttribute("pv:rotate")) {
    const auto v = Numbers(e.attribute("pv:rotate"), "pv:rotate");
    if (v.size() != 4 && v.size() != 6) throw std::runtime_error("pv:rotate takes 4 or 6 numbers");
    const double p = Progress(v, 4, t);
    pose += QString("rotate(%1 %2 %3) ").arg(v[0] + (v[1] - v[0]) * p).arg(v[2]).arg(v[3]);
  }
  return pose;
}

void Walk(QDomElement e, const Recipe& recipe, double t, std::vector<std::string>& hidden) {
  for (; !e.isNull(); e = e.nextSiblingElement()) {
    const std::string id = e.attribute("id").toStdString();
    if (std::find(recipe.hidden.begin(), recipe.hidden.end(), id) != recipe.hidden.end()) {
      e.setAttribute("display", "none");
      hidden.push_back(id);
    }
    const QString pose = PoseTransform(e, t);
    if (!pose.isEmpty()) e.setAttribute("transform", pose + e.attribute("transform"));
    e.removeAttribute("pv:move");
    e.removeAttribute("pv:rotate");
    Walk(e.firstChildElement(), recipe, t, hidden);
  }
}

}  // namespace

QByteArray PrepareSvg(const QByteArray& source, const Recipe& recipe, int frame) {
  QString text = QString::fromUtf8(source);
  // All swaps happen at once (red to purple and green to red in one recipe do not chain):
  // each colour first becomes a marker, then the markers become the new colours.
  for (std::size_t i = 0; i < recipe.colours.size(); ++i) {
    const QString from = QString::fromStdString(recipe.colours[i].first);
    if (!text.contains(from, Qt::CaseInsensitive)) {
      throw std::runtime_error("picture " + recipe.name + ": colour " + recipe.colours[i].first +
                               " is not in " + recipe.source);
    }
    text.replace(from, QString("\x01%1\x01").arg(i), Qt::CaseInsensitive);
  }
  for (std::size_t i = 0; i < recipe.colours.size(); ++i) {
    text.replace(QString("\x01%1\x01").arg(i), QString::fromStdString(recipe.colours[i].second));
  }
  QDomDocument doc;
  QString error;
  int line = 0;
  if (!doc.setContent(text, &error, &line)) {
    throw std::runtime_error(recipe.source + " line " + std::to_string(line) + ": " +
                             error.toStdString());
  }
  std::vector<std::string> found;
  const double t = recipe.frames > 1 ? double(frame - 1) / (recipe.frames - 1) : recipe.pose;
  Walk(doc.documentElement(), recipe, t, found);
  for (const auto& id : recipe.hidden) {
    if (std::find(found.begin(), found.end(), id) == found.end()) {
      throw std::runtime_error("picture " + recipe.name + ": no element " + id + " in " +
                               recipe.source);
    }
  }
  return doc.toByteArray(-1);
}

}  // namespace pv::pictures

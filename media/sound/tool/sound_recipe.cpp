// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound_recipe.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace pv::media {
namespace {

class LineReader {
 public:
  LineReader(const std::string& line, const std::string& where) : where_(where) {
    std::istringstream in(line);
    for (std::string t; in >> t;) tokens_.push_back(t);
  }
  bool Empty() const { return pos_ >= tokens_.size(); }
  const std::string& Peek() const { return tokens_[pos_]; }
  std::string Word() {
    if (Empty()) Fail("a value is missing");
    return tokens_[pos_++];
  }
  double Number() {
    std::string t = Word();
    try {
      std::size_t used = 0;
      double v = std::stod(t, &used);
      if (used != t.size() || !std::isfinite(v)) throw std::invalid_argument(t);
      return v;
    } catch (const std::exception&) {
      Fail("'" + t + "' is not a number");
    }
  }
  double Positive() {
    double v = Number();
    if (v <= 0) Fail("the value must be greater than 0");
    return v;
  }
  Glide ReadGlide() {
    Glide g;
    g.points = {Number()};
    while (!Empty() && Peek() == ">") {
      ++pos_;
      g.points.push_back(Number());
    }
    if (!Empty() && (Peek() == "lin" || Peek() == "exp")) g.linear = Word() == "lin";
    else if (!Empty() && Peek() == "steps") g.stepped = !Word().empty();
    return g;
  }
  std::vector<Glide> ReadFormants() {
    std::vector<Glide> f(3);
    for (bool first = true;; first = false) {
      for (auto& g : f) {
        double v = Positive();
        if (first) g.points = {v};
        else g.points.push_back(v);
      }
      if (Empty() || Peek() != ">") break;
      ++pos_;
    }
    return f;
  }
  void End() {
    if (!Empty()) Fail("unexpected '" + Peek() + "'");
  }
  [[noreturn]] void Fail(const std::string& why) const {
    throw std::runtime_error(where_ + ": " + why);
  }

 private:
  std::vector<std::string> tokens_;
  std::size_t pos_ = 0;
  std::string where_;
};

void ReadLayerLine(const std::string& key, LineReader& r, Layer& layer) {
  if (key == "wave") {
    std::string w = r.Word();
    if (w == "sine") layer.wave = Wave::Sine;
    else if (w == "triangle") layer.wave = Wave::Triangle;
    else if (w == "square") layer.wave = Wave::Square;
    else if (w == "saw") layer.wave = Wave::Saw;
    else if (w == "noise") layer.wave = Wave::Noise;
    else if (w == "crackle") layer.wave = Wave::Crackle;
    else if (w == "silence") layer.wave = Wave::Silence;
    else r.Fail("unknown wave '" + w + "'");
  } else if (key == "pitch") {
    layer.pitch = r.ReadGlide();
  } else if (key == "at") {
    layer.start = r.Number();
    if (layer.start < 0) r.Fail("a start time cannot be negative");
  } else if (key == "for") {
    layer.length = r.Positive();
  } else if (key == "attack") {
    layer.attack = r.Number();
  } else if (key == "decay") {
    layer.decay = r.Positive();
  } else if (key == "release") {
    layer.release = r.Number();
  } else if (key == "repeat") {
    layer.repeat = r.Positive();
  } else if (key == "count") {
    layer.count = int(r.Positive());
  } else if (key == "jitter") {
    layer.jitter = r.Number();
  } else if (key == "vibrato") {
    layer.vibratoRate = r.Number();
    layer.vibratoDepth = r.Number();
  } else if (key == "tremolo") {
    layer.tremoloRate = r.Number();
    layer.tremoloDepth = r.Number();
  } else if (key == "fm") {
    layer.fmRatio = r.Positive();
    layer.fmIndex = r.ReadGlide();
  } else if (key == "partial") {
    Partial p;
    p.ratio = r.Positive();
    p.amplitude = r.Number();
    if (!r.Empty()) p.decay = r.Positive();
    layer.partials.push_back(p);
  } else if (key == "density") {
    layer.density = r.Positive();
  } else if (key == "lowpass" || key == "highpass" || key == "bandpass") {
    Filter f;
    f.kind = key == "lowpass" ? Filter::Kind::LowPass
             : key == "highpass" ? Filter::Kind::HighPass : Filter::Kind::BandPass;
    f.frequency = r.ReadGlide();
    if (!r.Empty() && r.Peek() == "q") {
      r.Word();
      f.q = r.Positive();
    }
    layer.filters.push_back(f);
  } else if (key == "formants") {
    layer.formants = r.ReadFormants();
  } else if (key == "formant-q") {
    layer.formantQ = r.Positive();
  } else if (key == "drive") {
    layer.drive = r.Number();
  } else if (key == "gain") {
    layer.gain = r.Number();
  } else if (key == "seed") {
    layer.seed = unsigned(r.Number());
  } else {
    r.Fail("unknown keyword '" + key + "'");
  }
}

}  // namespace

double Glide::At(double fraction) const {
  if (points.size() == 1) return points[0];
  if (stepped) {
    auto n = points.size();
    return points[std::min(n - 1, std::size_t(std::clamp(fraction, 0.0, 1.0) * double(n)))];
  }
  double pos = std::clamp(fraction, 0.0, 1.0) * double(points.size() - 1);
  std::size_t i = std::min(std::size_t(pos), points.size() - 2);
  double t = pos - double(i), a = points[i], b = points[i + 1];
  if (linear || a <= 0 || b <= 0) return a + (b - a) * t;
  return a * std::pow(b / a, t);
}

Recipe ParseRecipe(const std::string& text, const std::string& sourceName) {
  Recipe recipe;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  bool haveDuration = false;
  while (std::getline(in, line)) {
    ++number;
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    LineReader r(line, sourceName + ":" + std::to_string(number));
    if (r.Empty()) continue;
    std::string key = r.Word();
    if (key == "layer") {
      recipe.layers.emplace_back();
      recipe.layers.back().seed = unsigned(recipe.layers.size()) * 7919u;
    } else if (key == "duration") {
      recipe.duration = r.Positive();
      haveDuration = true;
    } else if (key == "loop") {
      recipe.loop = true;
    } else if (key == "crossfade") {
      recipe.crossfade = r.Positive();
    } else if (recipe.layers.empty()) {
      r.Fail("'" + key + "' belongs to a layer: start one with 'layer'");
    } else {
      ReadLayerLine(key, r, recipe.layers.back());
    }
    r.End();
  }
  if (!haveDuration) throw std::runtime_error(sourceName + ": no 'duration' line");
  if (recipe.loop && recipe.crossfade * 2 > recipe.duration)
    throw std::runtime_error(sourceName + ": the crossfade must be under half the duration");
  return recipe;
}

Recipe ReadRecipe(const std::filesystem::path& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error(path.string() + ": cannot open");
  std::stringstream text;
  text << in.rdbuf();
  return ParseRecipe(text.str(), path.filename().string());
}

}  // namespace pv::media

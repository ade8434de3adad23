// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/press_log_format.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "students/profile_file.h"
#include "students/switch_file.h"

namespace pv {

namespace {

bool Number(std::string_view text, long long& value) {
  if (text.empty() || text.front() == '-' || text.front() == '+') return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

// Digits of a fixed width at `at`.
bool Digits(std::string_view text, std::size_t at, std::size_t width, long long& value) {
  return at + width <= text.size() && Number(text.substr(at, width), value);
}

std::string DateField(const PressLogLine& l) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", l.year % 10000, l.month % 100, l.day % 100);
  return text;
}

bool ParseDate(std::string_view f, PressLogLine& l) {
  long long y, m, d;
  if (f.size() != 10 || f[4] != '-' || f[7] != '-' || !Digits(f, 0, 4, y) || !Digits(f, 5, 2, m) || !Digits(f, 8, 2, d)) {
    return false;
  }
  if (m < 1 || m > 12 || d < 1 || d > 31) return false;
  l.year = static_cast<int>(y);
  l.month = static_cast<int>(m);
  l.day = static_cast<int>(d);
  return true;
}

std::string TimeField(const PressLogLine& l) {
  const long long ms = l.msOfDay;
  char text[32];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld.%03lld", ms / 3600000 % 100, ms / 60000 % 60, ms / 1000 % 60,
                ms % 1000);
  return text;
}

bool ParseTime(std::string_view f, PressLogLine& l) {
  long long h, m, s, ms;
  if (f.size() != 12 || f[2] != ':' || f[5] != ':' || f[8] != '.' || !Digits(f, 0, 2, h) || !Digits(f, 3, 2, m) ||
      !Digits(f, 6, 2, s) || !Digits(f, 9, 3, ms)) {
    return false;
  }
  if (h > 23 || m > 59 || s > 59) return false;
  l.msOfDay = ((h * 60 + m) * 60 + s) * 1000 + ms;
  return true;
}

std::string ActivityField(const PressLogLine& l) { return l.activity; }
bool ParseActivity(std::string_view f, PressLogLine& l) {
  if (f.empty()) return false;
  l.activity.assign(f);
  return true;
}

std::string SegmentField(const PressLogLine& l) { return std::to_string(l.segment); }
bool ParseSegment(std::string_view f, PressLogLine& l) {
  long long n;
  if (!Number(f, n) || n < 1 || n > 21) return false;
  l.segment = static_cast<int>(n);
  return true;
}

std::string SwitchField(const PressLogLine& l) { return l.side == SwitchSide::Select ? "Select" : "Step"; }
bool ParseSwitch(std::string_view f, PressLogLine& l) {
  if (f == "Step") {
    l.side = SwitchSide::Step;
  } else if (f == "Select") {
    l.side = SwitchSide::Select;
  } else {
    return false;
  }
  return true;
}

constexpr std::array<std::pair<PressCounted, const char*>, 5> kCounted = {{
    {PressCounted::Appropriate, "appropriate"},
    {PressCounted::Inappropriate, "inappropriate"},
    {PressCounted::Dropped, "dropped"},
    {PressCounted::IgnoredShort, "ignored-short"},
    {PressCounted::IgnoredSoon, "ignored-soon"},
}};

std::string CountedField(const PressLogLine& l) { return CountedText(l.counted); }
bool ParseCounted(std::string_view f, PressLogLine& l) {
  for (const auto& [counted, text] : kCounted) {
    if (f == text) {
      l.counted = counted;
      return true;
    }
  }
  return false;
}

std::string LatencyField(const PressLogLine& l) { return l.latencyMs ? std::to_string(*l.latencyMs) : std::string(); }
bool ParseLatency(std::string_view f, PressLogLine& l) {
  if (f.empty()) {
    l.latencyMs.reset();
    return true;
  }
  long long n;
  if (!Number(f, n)) return false;
  l.latencyMs = n;
  return true;
}

std::string PromptField(const PressLogLine& l) { return PromptText(l.prompt); }
bool ParsePrompt(std::string_view f, PressLogLine& l) {
  if (f == "none") {
    l.prompt = {};
  } else if (f == "visual") {
    l.prompt = {true, false};
  } else if (f == "audio") {
    l.prompt = {false, true};
  } else if (f == "visual+audio") {
    l.prompt = {true, true};
  } else {
    return false;
  }
  return true;
}

std::string InputField(const PressLogLine& l) { return l.input; }
bool ParseInput(std::string_view f, PressLogLine& l) {
  // A log names few inputs, each many times: the names already found good are remembered.
  thread_local std::vector<std::string> good;
  if (std::find(good.begin(), good.end(), f) == good.end()) {
    if (!ParseInputLogText(f)) return false;
    if (good.size() < 64) good.emplace_back(f);
  }
  l.input.assign(f);
  return true;
}

// "two-switch", or "automatic 2", "automatic 0.5": how the game scanned when the press was made.
std::string ScanningField(const PressLogLine& l) {
  return l.scanTenths > 0 ? "automatic " + ScanSecondsText(l.scanTenths) : std::string("two-switch");
}
bool ParseScanning(std::string_view f, PressLogLine& l) {
  if (f == "two-switch") {
    l.scanTenths = 0;
    return true;
  }
  constexpr std::string_view kAutomatic = "automatic ";
  if (f.substr(0, kAutomatic.size()) != kAutomatic) return false;
  std::string_view seconds = f.substr(kAutomatic.size());
  long long whole = 0, tenth = 0;
  const std::size_t point = seconds.find('.');
  if (!Number(seconds.substr(0, point), whole)) return false;
  if (point != std::string_view::npos && (seconds.size() != point + 2 || !Digits(seconds, point + 1, 1, tenth))) return false;
  if (whole > 1000) return false;
  l.scanTenths = static_cast<int>(whole * 10 + tenth);
  return l.scanTenths > 0;
}

// A field as RFC 4180 writes it: quoted, with its quotes doubled, only when it must be.
void AppendField(std::string& out, const std::string& field) {
  if (field.find_first_of(",\"\r\n") == std::string::npos) {
    out += field;
    return;
  }
  out += '"';
  for (char c : field) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

// The fields of the record that begins at `at`; `at` moves past its line end. False when a
// quoted field is not closed before the end of the bytes or the record has no line end.
struct RecordBuffers {
  std::vector<std::string_view> fields;
  std::string unquoted;                                     // the quoted fields' text
  std::vector<std::pair<std::size_t, std::size_t>> quoted;  // (start, length) in `unquoted`
  std::vector<std::pair<std::size_t, std::size_t>> plain;   // (start, length) in the bytes, npos for a quoted one
};

// A line without quotes, the writer's usual line: its fields are cut at the commas.
bool PlainRecord(std::string_view bytes, std::size_t& at, std::vector<std::string_view>& fields) {
  const std::size_t end = bytes.find('\n', at);
  if (end == std::string_view::npos) return false;
  std::string_view line = bytes.substr(at, end - at);
  if (line.find('"') != std::string_view::npos) return false;
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (line.find('\r') != std::string_view::npos) return false;
  fields.clear();
  for (;;) {
    const std::size_t comma = line.find(',');
    fields.push_back(line.substr(0, comma));
    if (comma == std::string_view::npos) break;
    line.remove_prefix(comma + 1);
  }
  at = end + 1;
  return true;
}

bool NextRecord(std::string_view bytes, std::size_t& at, RecordBuffers& b) {
  if (PlainRecord(bytes, at, b.fields)) return true;
  std::vector<std::string_view>& fields = b.fields;
  std::string& unquoted = b.unquoted;
  std::vector<std::pair<std::size_t, std::size_t>>& quotedSpans = b.quoted;
  std::vector<std::pair<std::size_t, std::size_t>>& plain = b.plain;
  fields.clear();
  quotedSpans.clear();
  unquoted.clear();
  plain.clear();
  std::size_t i = at;
  bool ended = false;
  for (;;) {
    if (i < bytes.size() && bytes[i] == '"') {
      const std::size_t start = unquoted.size();
      ++i;
      for (;;) {
        if (i >= bytes.size()) {
          at = bytes.size();
          return false;
        }
        if (bytes[i] == '"') {
          if (i + 1 < bytes.size() && bytes[i + 1] == '"') {
            unquoted += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        unquoted += bytes[i++];
      }
      quotedSpans.emplace_back(start, unquoted.size() - start);
      plain.emplace_back(std::string::npos, quotedSpans.size() - 1);
      // Anything between the closing quote and the next comma or line end spoils the field.
      if (i < bytes.size() && bytes[i] != ',' && bytes[i] != '\r' && bytes[i] != '\n') {
        const std::size_t end = bytes.find('\n', i);
        at = end == std::string_view::npos ? bytes.size() : end + 1;
        return false;
      }
    } else {
      const std::size_t start = i;
      while (i < bytes.size() && bytes[i] != ',' && bytes[i] != '\r' && bytes[i] != '\n') ++i;
      plain.emplace_back(start, i - start);
    }
    if (i >= bytes.size()) break;
    if (bytes[i] == ',') {
      ++i;
      continue;
    }
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
      i += 2;
      ended = true;
      break;
    }
    if (bytes[i] == '\n') {
      ++i;
      ended = true;
      break;
    }
    // A carriage return alone: not a line end of ours.
    const std::size_t end = bytes.find('\n', i);
    at = end == std::string_view::npos ? bytes.size() : end + 1;
    return false;
  }
  at = i;
  for (const auto& [start, length] : plain) {
    if (start == std::string::npos) {
      const auto& [qs, ql] = quotedSpans[length];
      fields.push_back(std::string_view(unquoted).substr(qs, ql));
    } else {
      fields.push_back(bytes.substr(start, length));
    }
  }
  return ended;
}

bool IsColumnName(std::string_view text) {
  for (const PressLogColumn& c : kPressLogColumns) {
    if (text == c.name) return true;
  }
  return false;
}

// The columns of the log's first version, which every log's heading names.
constexpr std::size_t kFirstColumns = 9;

std::string FieldsText(std::size_t n) { return std::to_string(n) + (n == 1 ? " field" : " fields"); }

}  // namespace

const std::array<PressLogColumn, 10> kPressLogColumns = {{
    {"date", DateField, ParseDate},
    {"time", TimeField, ParseTime},
    {"activity", ActivityField, ParseActivity},
    {"segment", SegmentField, ParseSegment},
    {"switch", SwitchField, ParseSwitch},
    {"counted", CountedField, ParseCounted},
    {"latency_ms", LatencyField, ParseLatency},
    {"prompt", PromptField, ParsePrompt},
    {"input", InputField, ParseInput},
    {"scanning", ScanningField, ParseScanning},
}};

std::string InputLogText(const SwitchInput& input) {
  // The switch file's names, "key Space", "mouse left", "controller a", "joystick button 3".
  const std::string text = InputText(input);
  const std::size_t blank = text.find(' ');
  const std::string name = text.substr(blank + 1);
  switch (input.kind) {
    case InputKind::Key: return "key:" + name;
    case InputKind::MouseButton: return "mouse:" + name;
    case InputKind::ControllerButton: return "controller:0:" + name;
    case InputKind::JoystickButton: return "controller:0:button" + std::to_string(input.code + 1);
  }
  return "key:" + name;
}

std::optional<SwitchInput> ParseInputLogText(std::string_view text) {
  std::string named;
  if (text.starts_with("key:")) {
    named = "key " + std::string(text.substr(4));
  } else if (text.starts_with("mouse:")) {
    named = "mouse " + std::string(text.substr(6));
  } else if (text.starts_with("controller:")) {
    const std::string_view rest = text.substr(11);
    const std::size_t colon = rest.find(':');
    long long index;
    if (colon == std::string_view::npos || !Number(rest.substr(0, colon), index)) return std::nullopt;
    const std::string_view button = rest.substr(colon + 1);
    named = button.starts_with("button") ? "joystick button " + std::string(button.substr(6))
                                         : "controller " + std::string(button);
  } else {
    return std::nullopt;
  }
  if (named.find_first_of(" \t", named.find(' ') + 1) != std::string::npos && !named.starts_with("joystick")) {
    return std::nullopt;
  }
  return ParseInputText(named);
}

std::string CountedText(PressCounted counted) {
  for (const auto& [c, text] : kCounted) {
    if (c == counted) return text;
  }
  return "dropped";
}

std::string PromptText(const PromptsGiven& prompt) {
  if (prompt.visual && prompt.audio) return "visual+audio";
  if (prompt.visual) return "visual";
  if (prompt.audio) return "audio";
  return "none";
}

std::string PressLogHeading() {
  std::string line;
  for (const PressLogColumn& c : kPressLogColumns) {
    if (!line.empty()) line += ',';
    line += c.name;
  }
  return line + "\r\n";
}

std::string PressLogLines(const std::vector<PressLogLine>& lines) {
  std::string out;
  out.reserve(lines.size() * 80);
  for (const PressLogLine& l : lines) {
    bool first = true;
    for (const PressLogColumn& c : kPressLogColumns) {
      if (!first) out += ',';
      first = false;
      AppendField(out, c.format(l));
    }
    out += "\r\n";
  }
  return out;
}

PressLog ReadPressLog(std::string_view bytes) {
  PressLog log;
  // A line a press: the list is made as long as the log at once, not grown by copies. No
  // line of ours is shorter than 40 bytes, so a file of line ends alone reserves no more.
  constexpr std::size_t kShortestLine = 40;
  log.lines.reserve(std::min(static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')),
                             bytes.size() / kShortestLine));
  PressLog told = ReadPressLog(bytes, [&](PressLogLine& line) { log.lines.push_back(std::move(line)); });
  told.lines = std::move(log.lines);
  return told;
}

PressLog ReadPressLog(std::string_view bytes, const std::function<void(PressLogLine&)>& each) {
  PressLog log;
  // Which column of the table each field of a line is; by default the table's own order.
  std::vector<int> columnOf(kPressLogColumns.size());
  for (std::size_t i = 0; i < columnOf.size(); ++i) columnOf[i] = static_cast<int>(i);
  bool tableOrder = true;
  RecordBuffers buffers;
  std::vector<std::string_view>& fields = buffers.fields;
  std::size_t at = 0;
  int lineNumber = 0;
  auto skip = [&](const std::string& reason) {
    if (log.skippedLines++ == 0) {
      log.firstSkippedLine = lineNumber;
      log.firstSkippedReason = reason;
    }
  };
  PressLogLine line;
  while (at < bytes.size()) {
    ++lineNumber;
    const bool whole = NextRecord(bytes, at, buffers);
    const bool mended = !fields.empty() && fields.back() == std::string_view(kPressLogCutOff).substr(1);
    if (lineNumber == 1 && !fields.empty() && IsColumnName(fields[0])) {
      // A heading whose line end came with the next append: its names may still be whole.
      if (mended) fields.pop_back();
      std::vector<int> named(fields.size(), -1);
      std::size_t first = 0;
      for (std::size_t i = 0; i < fields.size(); ++i) {
        for (std::size_t c = 0; c < kPressLogColumns.size(); ++c) {
          if (fields[i] != kPressLogColumns[c].name) continue;
          named[i] = static_cast<int>(c);
          if (c < kFirstColumns) ++first;
        }
      }
      // A heading that a crash cut off: the lines are read in the table's order, the order
      // the program writes. So is one whose line end came with the next append, which may
      // have lost its later names.
      if (whole && !mended && first == kFirstColumns) {
        columnOf = std::move(named);
        tableOrder = false;
      } else if (!mended) {
        skip("its heading is cut off");
      }
      continue;
    }
    if (!whole || mended) {
      skip("it is cut off");
      continue;
    }
    if (fields.size() == 1 && fields[0].empty()) {
      skip("it is empty");
      continue;
    }
    // Read in the table's order (no whole heading), a line of the first version has only
    // the first columns; the later ones keep their defaults.
    const bool firstVersionLine = tableOrder && fields.size() == kFirstColumns;
    if (fields.size() != columnOf.size() && !firstVersionLine) {
      skip("it has " + FieldsText(fields.size()) + ", not " + std::to_string(columnOf.size()));
      continue;
    }
    line = PressLogLine{};
    bool ok = true;
    for (std::size_t i = 0; i < fields.size() && ok; ++i) {
      const int c = columnOf[i];
      if (c < 0) continue;
      if (!kPressLogColumns[c].parse(fields[i], line)) {
        skip(std::string("its ") + kPressLogColumns[c].name + " is not one of ours");
        ok = false;
      }
    }
    if (ok) each(line);
  }
  return log;
}

}  // namespace pv

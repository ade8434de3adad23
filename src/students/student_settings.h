#pragma once
// The logged-on student's nine settings, and the settings file that stores them
// (one "<name>.lgn" per student in the program folder).

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace pv {

struct Context;

struct StudentSettings {
  std::int32_t AnimSpeed = -1;
  std::int16_t NumIterations = 3;
  std::int16_t MusicOn = 1;
  std::int16_t LeftSwitchImage = 2;
  std::int16_t RightSwitchImage = 3;
  std::int16_t VisualPromptOn = 1;
  std::int16_t VisualPromptInterval = 5;
  std::int16_t AudioPromptOn = 1;
  std::int16_t AudioPromptInterval = 10;
  friend bool operator==(const StudentSettings&, const StudentSettings&) = default;
};

constexpr std::int32_t kMaxAnimSpeed = 999999999;

// Settings files that were missing or faulty when last read. Such a file is not rewritten
// behind the teacher's back (the first-run calibration leaves it alone); saving the
// student's options writes it afresh. Each fault is told to the teacher once.
struct SettingsFileState {
  std::set<std::string> faultyFiles;
  std::set<std::string> reportedFaults;  // file name + description, already shown
};

// Leading and trailing spaces removed (spaces only, as in the file name rule).
std::string TrimSpaces(const std::string& text);

// The settings file of a student: program folder, the trimmed name, ".lgn"; the empty name
// is "teacher". No value when the name could reach outside the program folder (a path
// separator, "." or "..", a control character).
std::optional<std::string> StudentSettingsPath(const std::string& programFolder, const std::string& name);

// The file's bytes: nine lines, a sign place before each value, a blank after it, CRLF.
std::string FormatStudentSettings(const StudentSettings& settings);

struct ParsedSettings {
  StudentSettings values;
  std::vector<std::string> problems;  // one sentence per faulty field; empty when clean
};

// Reads the first nine lines (CRLF or LF). A missing or non-numeric field takes the value
// of `fallback`; a value outside its range is clamped into it.
ParsedSettings ParseStudentSettings(const std::string& text, const StudentSettings& fallback);

// Values used for fields that a faulty file does not give. The speed stays the one in use
// when it is calibrated, so a faulty file does not start a new calibration at every visit.
StudentSettings FallbackSettings(const StudentSettings& inUse);

// Loads the student's record into cx.settings. A missing or faulty file leaves the program
// going with defaults for the faulty fields and tells the teacher once, in one message.
void ReadStudentSettings(Context& cx, const std::string& name);

// Writes cx.settings as the student's record (through a working copy, so a failure never
// leaves a half-written file). False, after a message to the teacher, when it failed.
bool WriteStudentSettings(Context& cx, const std::string& name);

// True when the student's file was missing or faulty at its last reading.
bool SettingsFileIsFaulty(const Context& cx, const std::string& name);

}  // namespace pv

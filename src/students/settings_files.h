// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A student's settings files (the settings file, the switch file) are read and written with
// the same care: each fault is told to the teacher once; a faulty file is not rewritten
// behind the teacher's back, saving the student's options writes it afresh; a write goes
// through a working copy.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace pv {

struct Context;
class Files;

// Shows `text` unless the same `fault` of the same file was shown already. `fault` says what
// is wrong without what is used instead, so that a changed replacement is not a new fault.
void TellFaultOnce(Context& cx, const std::string& path, const std::string& fault, const std::string& text);

// The file was read clean or written afresh: it is no longer faulty, and a fault found in it
// again is told again.
void ForgetFaults(Context& cx, const std::string& path);

// One faulty line: what is wrong with it, and what the program uses instead.
struct SettingsProblem {
  std::string fault;  // e.g. "line 7 (switch image prompt interval) holds 26, outside 1 to 25"
  std::string used;   // e.g. "the nearest allowed value, 25, is used"
};

// One message for all the faults of a file ("The <what> "<path>" has faults: ..."), told once.
void TellProblemsOnce(Context& cx, const std::string& path, const std::string& what,
                      const std::vector<SettingsProblem>& problems);

// A line is quoted by its beginning only, control characters shown as "?": a file may hold
// anything, a message must stay short and readable.
std::string QuotedBeginning(const std::string& item);

extern const char* const kRewrittenNote;

// Reads a small settings file of a student: `largest` bytes at most, a link never followed.
// A file that is not there is no fault (`exists` is then false). The fault, as the end of a
// sentence about the file ("is not a regular file and is left alone", "is larger than 64 KB,
// the most a <what> may be, and is not read"), when it could not be had.
std::optional<std::string> ReadSmallSettingsFile(Files& files, const std::string& path, std::size_t largest,
                                                 const std::string& what, bool& exists, std::string& bytes);

// Writes the bytes beside the file, on the disk, then puts them in its place: a crash at any
// moment leaves the old file or the new one, never an empty one. `path` is the student's file
// (none when the name cannot name one). False, after telling the teacher that "the <what> of
// <name>" could not be saved, when it failed.
bool WriteSettingsFile(Context& cx, const std::optional<std::string>& path, const std::string& name,
                       const std::string& what, const std::string& bytes);

}  // namespace pv

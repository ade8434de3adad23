#pragma once
// The students known to the program: the ".lgn" files of the program folder.

#include <optional>
#include <string>
#include <vector>

#include "state/logged_on_student.h"

namespace pv {

struct Context;

// A list box of names with at most one selected entry (-1 = none).
struct ListControl {
  std::vector<std::string> items;
  int selected = -1;

  const std::string* Selected() const;
  // Selects the entry equal to `text`; none when there is no such entry.
  void Select(const std::string& text);
};

// Names of the students, from the "*.lgn" files of the program folder, alphabetical.
std::vector<std::string> ListStudentNames(const Context& cx);

// The message for a name that may not become a student, or none when it may. The rules
// also keep every name a plain file name (no separators, dots or control characters).
std::optional<std::string> StudentNameProblem(const std::string& text);

bool StudentFileExists(const Context& cx, const std::string& name, const std::string& extension);

}  // namespace pv

#pragma once
// Everything an activity works with: the platform services and the program-wide state.
// One Context lives for the whole program; routines receive it by reference.

#include <array>
#include <cstdint>
#include <string>

#include "frontend/model/student_settings.h"
#include "frontend/model/students.h"
#include "platform/audio.h"
#include "platform/pictures.h"
#include "platform/services.h"
#include "runtime/activity_window.h"
#include "runtime/run_state.h"
#include "sprites/engine_state.h"

namespace pv {

struct Platform {
  Clock* clock = nullptr;
  EventPump* events = nullptr;
  Presenter* presenter = nullptr;
  Dialogs* dialogs = nullptr;
  Shell* shell = nullptr;
  Screen* screen = nullptr;
  Audio* audio = nullptr;
  PictureFiles* pictures = nullptr;
  Random* random = nullptr;
  ActivityView* view = nullptr;
};

// The check boxes of the activity selection, as the run sees them.
struct SelectionModel {
  std::array<bool, 31> CheckSegment{};  // 1..21
  std::int16_t Lesson4Stage = 1;
};

inline constexpr const char* kProgramTitle = "Parvendal";

struct Context {
  Platform platform;
  std::string ProgramFolder;  // also the working folder
  std::string CurrentStudent = kTeacher;
  StudentSettings settings;
  SettingsFileState settingsFile;  // which settings files were faulty when read
  RunState run;
  SelectionModel selection;
  ActivityWindow win;
  SpriteEngine sprites;

  // Program folder joined with a file name.
  std::string InProgramFolder(const std::string& name) const;
};

}  // namespace pv

#pragma once
// The logged-on student's nine settings, and the settings file that stores them.

#include <cstdint>
#include <string>

namespace pv {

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

}  // namespace pv

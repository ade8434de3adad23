// The WAV loader over any bytes: it converts them to the device's format or says why not,
// and a sound it accepts has whole frames to play.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/desktop/audio_wav.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  const auto clip = pv::DecodeWavClip(data, size, 44100, 2, error);
  if (clip && (clip->Frames() == 0 || clip->samples.size() % 2 != 0)) std::abort();
  if (!clip && error.empty()) std::abort();
  return 0;
}

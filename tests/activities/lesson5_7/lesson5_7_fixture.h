#pragma once
// A harness with the pictures and sounds of the Lesson 5, 6 and 7 activities, and helpers
// to look at what a run did.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "../common/activity_checks.h"
#include "support/activity_runner.h"
#include "support/harness.h"

namespace pv::test {

// The pictures at the sizes the program's own pictures have.
inline void ProvideLesson5To7Pictures(Harness& h) {
  ProvidePictures(h, {
                         {"aobj_scan_arrow_down", 64, 72},
                         {"aobj_red_no_sign", 160, 160},
                         {"aobj_popper_target_green", 150, 150},
                         {"aobj_popper_target_green_hit", 150, 150},
                         {"aobj_popper_target_orange", 150, 150},
                         {"aobj_popper_target_orange_hit", 150, 150},
                         {"aobj_popper_target_blue", 150, 150},
                         {"aobj_popper_target_blue_hit", 150, 150},
                         {"aobj_popper_target_red", 150, 150},
                         {"aobj_popper_target_red_hit", 150, 150},
                         {"aobj_popper_projectile_green", 50, 120},
                         {"aobj_popper_projectile_orange", 50, 120},
                         {"aobj_popper_projectile_blue", 50, 120},
                         {"aobj_popper_projectile_red", 50, 120},
                         {"aobj_popper_pusher", 130, 100},
                         {"aobj_face", 320, 340},
                         {"aobj_face_eyes", 190, 70},
                         {"aobj_face_nose", 60, 90},
                         {"aobj_face_mouth", 160, 70},
                         {"aobj_covers", 490, 450},
                         {"aobj_covers_blue", 110, 110},
                         {"aobj_covers_green", 110, 110},
                         {"aobj_covers_purple", 110, 110},
                         {"aobj_covers_orange", 110, 110},
                         {"aobj_covers_yellow", 110, 110},
                         {"aobj_covers_red", 110, 110},
                         {"aobj_cartoon_face", 340, 360},
                         {"aobj_cartoon_eyes_1", 220, 80},
                         {"aobj_cartoon_eyes_2", 220, 80},
                         {"aobj_cartoon_eyes_3", 220, 80},
                         {"aobj_cartoon_nose_1", 68, 68},
                         {"aobj_cartoon_nose_2", 68, 76},
                         {"aobj_cartoon_nose_3", 90, 80},
                         {"aobj_cartoon_mouth_1", 172, 70},
                         {"aobj_cartoon_mouth_2", 148, 74},
                         {"aobj_cartoon_mouth_3", 172, 60},
                         {"aobj_table", 640, 320},
                         {"aobj_table_plate", 180, 56},
                         {"aobj_table_cup", 80, 100},
                         {"aobj_table_hamburger", 150, 96},
                         {"aobj_table_ketchup", 60, 160},
                         {"aobj_table_mustard", 54, 144},
                         {"aobj_table_coke", 60, 160},
                         {"aobj_table_potato_chips", 110, 120},
                         {"aobj_pizza_tin", 366, 350},
                         {"aobj_pizza_slice_1", 131, 178},
                         {"aobj_pizza_slice_2", 169, 158},
                         {"aobj_pizza_slice_3", 166, 161},
                         {"aobj_pizza_slice_4", 151, 173},
                         {"aobj_pizza_slice_5", 172, 147},
                         {"aobj_pizza_slice_6", 173, 135},
                         {"aobj_pizza_slice_7", 123, 175},
                         {"aobj_sounds_phone", 200, 200},
                         {"aobj_music_guitar", 200, 200},
                         {"aobj_music_drums", 200, 200},
                         {"aobj_music_piano", 200, 200},
                         {"aobj_music_trumpet", 200, 200},
                         {"aobj_sounds_horse", 200, 200},
                         {"aobj_sounds_cat", 200, 200},
                         {"aobj_ringtoss_base_low", 150, 130},
                         {"aobj_ringtoss_red", 130, 44},
                         {"aobj_ringtoss_red_cover", 130, 44},
                         {"aobj_ringtoss_blue", 130, 44},
                         {"aobj_ringtoss_blue_cover", 130, 44},
                         {"aobj_ringtoss_purple", 130, 44},
                         {"aobj_ringtoss_purple_cover", 130, 44},
                         {"aobj_ringtoss_green", 130, 44},
                         {"aobj_ringtoss_green_cover", 130, 44},
                         {"aobj_basketball_backboard", 220, 300},
                         {"aobj_basketball_backboard_front", 220, 300},
                         {"aobj_basketball_ball", 70, 70},
                         {"aobj_basketball_ball_spinning", 70, 70},
                     });
}

inline const std::vector<std::string>& SoundItems() {
  static const std::vector<std::string> items{"aobj_sounds_phone", "aobj_music_guitar", "aobj_music_drums",
                                              "aobj_music_piano",  "aobj_music_trumpet", "aobj_sounds_horse",
                                              "aobj_sounds_cat"};
  return items;
}

inline void ProvideLesson5To7Sounds(Harness& h) {
  ProvideSounds(h, {"aobj_say_move_bang.wav", "aobj_say_face.wav", "aobj_say_buttons.wav",
                    "aobj_scan_good_beep.wav", "aobj_scan_bad_beep.wav", "aobj_popper_puncher.wav",
                    "aobj_popper_move.wav", "aobj_popper_crash.wav", "aobj_level1_drumroll.wav",
                    "aobj_level1_cymbal.wav", "aobj_buttons_harp.wav", "aobj_say_table.wav",
                    "aobj_say_sounds.wav", "aobj_say_pizza.wav", "aobj_say_no_try_again.wav",
                    "aobj_bigpeg_peg_down.wav", "aobj_say_ringtoss.wav", "aobj_say_basketball.wav",
                    "aobj_ringtoss_moving.wav", "aobj_ringtoss_fall.wav", "aobj_ringtoss_hit.wav",
                    "aobj_ringtoss_wrong.wav", "aobj_ringtoss_fall_long.wav", "aobj_invaders_rocket_fly.wav",
                    "aobj_basketball_bounce.wav", "aobj_basketball_cheer.wav"});
  for (const std::string& item : SoundItems()) h.Touch(item + ".wav");
}

// One activity on a 1024 x 768 stage, with its media, a student who is recorded, and the
// number of repetitions.
struct ActivityCase {
  explicit ActivityCase(int iterations, std::vector<double> randomValues = {}) {
    ProvideLesson5To7Pictures(h);
    ProvideLesson5To7Sounds(h);
    h.cx.run.RunIterations = static_cast<std::int16_t>(iterations);
    h.random.values.assign(randomValues.begin(), randomValues.end());
  }
  Harness h;
  ActivityRunner run{h};
};

// Random values that make the real item of Lesson 6 stand one place to the right of the
// pointer every time: the first at place 2, then 3, 1, 2, ... (`places` places in all).
inline std::vector<double> PlacesOneStepAhead(int places) {
  std::vector<double> values{0.0};  // Int(2 x 0 + 2) = 2
  int at = 2;
  for (int i = 1; i < places; ++i) {
    at = at % 3 + 1;
    values.push_back(at == 1 ? 0.0 : at == 2 ? 0.5 : 0.9);  // Int(3 x r + 1)
  }
  return values;
}

// Values for a shuffle of seven items (each one picks the partner of a swap).
inline std::vector<double> Shuffle(double value) { return std::vector<double>(7, value); }

inline std::vector<double> Join(std::initializer_list<std::vector<double>> parts) {
  std::vector<double> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// The prompt the switch wait was saying when the runner made turn `t`: "space bar" (Step
// only), "enter key" (Select only), "any key" (both) or "" (none).
inline std::string PromptAt(const Harness& h, const Turn& t) {
  for (std::size_t i = t.audio; i-- > 0;) {
    const std::string& line = h.audio.log[i];
    if (line.rfind("wav ", 0) != 0) continue;
    if (line.find("aobj_switch_space_bar.wav") != std::string::npos) return "space bar";
    if (line.find("aobj_switch_enter_key.wav") != std::string::npos) return "enter key";
    if (line.find("aobj_switch_any_key.wav") != std::string::npos) return "any key";
    return "";
  }
  return "";
}

inline bool Contains(const std::vector<std::string>& names, const std::string& name) {
  for (const std::string& n : names) {
    if (n == name) return true;
  }
  return false;
}

}  // namespace pv::test

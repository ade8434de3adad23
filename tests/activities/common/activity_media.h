// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures and sounds of every activity, at the sizes the build rendered the program's
// own pictures at, for the fakes of a Harness.

#include <string>
#include <vector>

#include "support/activity_runner.h"
#include "support/harness.h"

namespace pv::test {

inline void ProvideLesson1And2Media(Harness& h) {
  ProvideBuiltPictures(h, {{"aobj_car_tunnel"},
                      {"aobj_car_up"},
                      {"aobj_car_down"},
                      {"aobj_checker_catcher"},
                      {"aobj_checkers_blue"},
                      {"aobj_checkers_green"},
                      {"aobj_checkers_yellow"},
                      {"aobj_checkers_red"},
                      {"aobj_checkers_purple"},
                      {"aobj_dog_head"},
                      {"aobj_dog_head_marquis"},
                      {"aobj_launcher"},
                      {"aobj_projectile"},
                      {"aobj_pinwheel", 18},
                      {"aobj_knocker_blue"},
                      {"aobj_knocker_red"},
                      {"aobj_bulb_off"},
                      {"aobj_bulb_on"}});
  ProvideSounds(h, {"com_stop.wav", "aobj_ball.wav", "aobj_square.wav", "aobj_para.wav", "aobj_water_drop.wav",
                    "aobj_diamond.wav", "aobj_pop.wav", "aobj_cause.wav", "aobj_burst_up.wav", "aobj_burst_fall.wav",
                    "aobj_car.wav", "aobj_checker_falling.wav", "aobj_checker_crash.wav", "aobj_dog_bark.wav",
                    "aobj_projectile_launch.wav", "aobj_projectile_crash.wav", "aobj_projectile_down.wav",
                    "aobj_pinwheel_click.wav", "aobj_knocker_move.wav", "aobj_knocker_crash.wav", "aobj_bulb_on.wav",
                    "aobj_bulb_off.wav", "aobj_level1_drumroll.wav", "aobj_level1_cymbal.wav",
                    "aobj_say_good_job.wav", "aobj_say_very_good.wav", "aobj_say_excellent.wav"});
}

inline void ProvideLesson3And4Pictures(Harness& h) {
  ProvideBuiltPictures(h, {
                         {"aobj_boy_left_side_kick", 3},
                         {"aobj_boy_right_side_kick", 3},
                         {"aobj_soccer_ball"},
                         {"aobj_soccer_ball_roll"},
                         {"aobj_soccer_bell"},
                         {"aobj_billiard_left_cue"},
                         {"aobj_billiard_right_cue"},
                         {"aobj_billiard_left_ball"},
                         {"aobj_billiard_right_ball"},
                         {"aobj_pool_ball"},
                         {"aobj_pool_cue"},
                         {"aobj_pool_pocket"},
                         {"aobj_bowling_ball"},
                         {"aobj_bowling_ball_return"},
                         {"aobj_bowling_pins", 7},
                         {"aobj_bowling_setter"},
                         {"aobj_bowling_pusher"},
                         {"aobj_gator_green_closed"},
                         {"aobj_gator_green_open"},
                         {"aobj_gator_orange_closed"},
                         {"aobj_gator_orange_open"},
                         {"aobj_gator_blue_closed"},
                         {"aobj_gator_blue_open"},
                         {"aobj_bigpeg_hammer"},
                         {"aobj_invaders_gun"},
                         {"aobj_invaders_bullet"},
                         {"aobj_invaders_rocket"},
                         {"aobj_invaders_rocket_fire"},
                         {"aobj_pinball_ball"},
                         {"aobj_pinball_pipe"},
                         {"aobj_pinball_runway"},
                         {"aobj_bumper_red_unlit"},
                         {"aobj_bumper_red_lit"},
                         {"aobj_bumper_green_unlit"},
                         {"aobj_bumper_green_lit"},
                         {"aobj_bumper_blue_unlit"},
                         {"aobj_bumper_blue_lit"},
                         {"aobj_flipper", 21},
                     });
}

inline void ProvideLesson3And4Sounds(Harness& h) {
  ProvideSounds(h, {"aobj_say_kick_ball.wav", "aobj_soccer_kick.wav", "aobj_soccer_bell.wav",
                    "aobj_say_hit_ball.wav", "aobj_billiard_cue.wav", "aobj_billiard_break.wav",
                    "aobj_say_move_hit_ball.wav", "aobj_pinball_continue_roll.wav", "aobj_invaders_rocket_fly.wav",
                    "aobj_pool_hit.wav", "aobj_pool_pocket.wav", "aobj_say_bowling.wav",
                    "aobj_bowling_pin_setup.wav", "aobj_bowling_ball_roll.wav", "aobj_bowling_pins_fall.wav",
                    "aobj_bowling_pin_cleaner.wav", "aobj_bowling_pin_sweep.wav", "aobj_say_smash_pegs.wav",
                    "aobj_bigpeg_boink.wav", "aobj_bigpeg_hit.wav", "aobj_bigpeg_smash.wav",
                    "aobj_bigpeg_peg_down.wav", "aobj_bigpeg_peg_up.wav", "aobj_say_move_shoot.wav",
                    "aobj_invaders_shoot.wav", "aobj_invaders_gun_move.wav", "aobj_say_pinball.wav",
                    "aobj_pinball_roll.wav", "aobj_pinball_flipper.wav", "aobj_pinball_bumper.wav",
                    "aobj_pinball_pipe.wav"});
}

inline void ProvideLesson5To7Pictures(Harness& h) {
  ProvideBuiltPictures(h, {
                         {"aobj_scan_arrow_down"},
                         {"aobj_red_no_sign"},
                         {"aobj_popper_target_green"},
                         {"aobj_popper_target_green_hit"},
                         {"aobj_popper_target_orange"},
                         {"aobj_popper_target_orange_hit"},
                         {"aobj_popper_target_blue"},
                         {"aobj_popper_target_blue_hit"},
                         {"aobj_popper_target_red"},
                         {"aobj_popper_target_red_hit"},
                         {"aobj_popper_projectile_green"},
                         {"aobj_popper_projectile_orange"},
                         {"aobj_popper_projectile_blue"},
                         {"aobj_popper_projectile_red"},
                         {"aobj_popper_pusher"},
                         {"aobj_face"},
                         {"aobj_face_eyes"},
                         {"aobj_face_nose"},
                         {"aobj_face_mouth"},
                         {"aobj_covers"},
                         {"aobj_covers_blue"},
                         {"aobj_covers_green"},
                         {"aobj_covers_purple"},
                         {"aobj_covers_orange"},
                         {"aobj_covers_yellow"},
                         {"aobj_covers_red"},
                         {"aobj_cartoon_face"},
                         {"aobj_cartoon_eyes_1"},
                         {"aobj_cartoon_eyes_2"},
                         {"aobj_cartoon_eyes_3"},
                         {"aobj_cartoon_nose_1"},
                         {"aobj_cartoon_nose_2"},
                         {"aobj_cartoon_nose_3"},
                         {"aobj_cartoon_mouth_1"},
                         {"aobj_cartoon_mouth_2"},
                         {"aobj_cartoon_mouth_3"},
                         {"aobj_table"},
                         {"aobj_table_plate"},
                         {"aobj_table_cup"},
                         {"aobj_table_hamburger"},
                         {"aobj_table_ketchup"},
                         {"aobj_table_mustard"},
                         {"aobj_table_coke"},
                         {"aobj_table_potato_chips"},
                         {"aobj_pizza_tin"},
                         {"aobj_pizza_slice_1"},
                         {"aobj_pizza_slice_2"},
                         {"aobj_pizza_slice_3"},
                         {"aobj_pizza_slice_4"},
                         {"aobj_pizza_slice_5"},
                         {"aobj_pizza_slice_6"},
                         {"aobj_pizza_slice_7"},
                         {"aobj_sounds_phone"},
                         {"aobj_music_guitar"},
                         {"aobj_music_drums"},
                         {"aobj_music_piano"},
                         {"aobj_music_trumpet"},
                         {"aobj_sounds_horse"},
                         {"aobj_sounds_cat"},
                         {"aobj_ringtoss_base_low"},
                         {"aobj_ringtoss_red"},
                         {"aobj_ringtoss_red_cover"},
                         {"aobj_ringtoss_blue"},
                         {"aobj_ringtoss_blue_cover"},
                         {"aobj_ringtoss_purple"},
                         {"aobj_ringtoss_purple_cover"},
                         {"aobj_ringtoss_green"},
                         {"aobj_ringtoss_green_cover"},
                         {"aobj_basketball_backboard"},
                         {"aobj_basketball_backboard_front"},
                         {"aobj_basketball_ball"},
                         {"aobj_basketball_ball_spinning"},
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

inline void ProvideLesson3And4Media(Harness& h) {
  ProvideLesson3And4Pictures(h);
  ProvideLesson3And4Sounds(h);
}

inline void ProvideLesson5To7Media(Harness& h) {
  ProvideLesson5To7Pictures(h);
  ProvideLesson5To7Sounds(h);
}

inline void ProvideEveryActivityMedia(Harness& h) {
  ProvideLesson1And2Media(h);
  ProvideLesson3And4Media(h);
  ProvideLesson5To7Media(h);
}

}  // namespace pv::test

// SPDX-FileCopyrightText: 2026 The Parvendal developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures and sounds of every activity, at the sizes the program's own pictures have,
// for the fakes of a Harness.

#include <string>
#include <vector>

#include "support/activity_runner.h"
#include "support/harness.h"

namespace pv::test {

inline void ProvideLesson1And2Media(Harness& h) {
  ProvidePictures(h, {{"aobj_car_tunnel", 120, 60},
                      {"aobj_car_up", 60, 100},
                      {"aobj_car_down", 60, 100},
                      {"aobj_checker_catcher", 160, 50},
                      {"aobj_checkers_blue", 40, 40},
                      {"aobj_checkers_green", 40, 40},
                      {"aobj_checkers_yellow", 40, 40},
                      {"aobj_checkers_red", 40, 40},
                      {"aobj_checkers_purple", 40, 40},
                      {"aobj_dog_head", 150, 130},
                      {"aobj_dog_head_marquis", 150, 130},
                      {"aobj_launcher", 80, 60},
                      {"aobj_projectile", 30, 50},
                      {"aobj_pinwheel", 120, 120, 18},
                      {"aobj_knocker_blue", 90, 90},
                      {"aobj_knocker_red", 90, 90},
                      {"aobj_bulb_off", 90, 140},
                      {"aobj_bulb_on", 90, 140}});
  ProvideSounds(h, {"com_stop.wav", "aobj_ball.wav", "aobj_square.wav", "aobj_para.wav", "aobj_water_drop.wav",
                    "aobj_diamond.wav", "aobj_pop.wav", "aobj_cause.wav", "aobj_burst_up.wav", "aobj_burst_fall.wav",
                    "aobj_car.wav", "aobj_checker_falling.wav", "aobj_checker_crash.wav", "aobj_dog_bark.wav",
                    "aobj_projectile_launch.wav", "aobj_projectile_crash.wav", "aobj_projectile_down.wav",
                    "aobj_pinwheel_click.wav", "aobj_knocker_move.wav", "aobj_knocker_crash.wav", "aobj_bulb_on.wav",
                    "aobj_bulb_off.wav", "aobj_level1_drumroll.wav", "aobj_level1_cymbal.wav",
                    "aobj_say_good_job.wav", "aobj_say_very_good.wav", "aobj_say_excellent.wav"});
}

inline void ProvideLesson3And4Pictures(Harness& h) {
  ProvidePictures(h, {
                         {"aobj_boy_left_side_kick", 200, 320, 3},
                         {"aobj_boy_right_side_kick", 200, 320, 3},
                         {"aobj_soccer_ball", 70, 70},
                         {"aobj_soccer_ball_roll", 70, 70},
                         {"aobj_soccer_bell", 110, 120},
                         {"aobj_billiard_left_cue", 300, 36},
                         {"aobj_billiard_right_cue", 300, 36},
                         {"aobj_billiard_left_ball", 64, 64},
                         {"aobj_billiard_right_ball", 64, 64},
                         {"aobj_pool_ball", 80, 80},
                         {"aobj_pool_cue", 360, 43},
                         {"aobj_pool_pocket", 100, 140},
                         {"aobj_bowling_ball", 80, 80},
                         {"aobj_bowling_ball_return", 160, 150},
                         {"aobj_bowling_pins", 200, 150, 7},
                         {"aobj_bowling_setter", 360, 110},
                         {"aobj_bowling_pusher", 40, 220},
                         {"aobj_gator_green_closed", 220, 260},
                         {"aobj_gator_green_open", 220, 260},
                         {"aobj_gator_orange_closed", 220, 260},
                         {"aobj_gator_orange_open", 220, 260},
                         {"aobj_gator_blue_closed", 220, 260},
                         {"aobj_gator_blue_open", 220, 260},
                         {"aobj_bigpeg_hammer", 200, 220},
                         {"aobj_invaders_gun", 140, 150},
                         {"aobj_invaders_bullet", 26, 60},
                         {"aobj_invaders_rocket", 120, 200},
                         {"aobj_invaders_rocket_fire", 120, 200},
                         {"aobj_pinball_ball", 44, 44},
                         {"aobj_pinball_pipe", 100, 240},
                         {"aobj_pinball_runway", 120, 200},
                         {"aobj_bumper_red_unlit", 120, 120},
                         {"aobj_bumper_red_lit", 120, 120},
                         {"aobj_bumper_green_unlit", 120, 120},
                         {"aobj_bumper_green_lit", 120, 120},
                         {"aobj_bumper_blue_unlit", 120, 120},
                         {"aobj_bumper_blue_lit", 120, 120},
                         {"aobj_flipper", 160, 70, 21},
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

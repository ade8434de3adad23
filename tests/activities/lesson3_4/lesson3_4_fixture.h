#pragma once
// A harness with the pictures and sounds of the Lesson 3 and 4 activities, and a runner.

#include <initializer_list>
#include <string>

#include "../common/activity_checks.h"
#include "support/activity_runner.h"
#include "support/harness.h"

namespace pv::test {

// The pictures at the sizes the program's own pictures have.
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

// One activity on a 1024 x 768 stage, with its media, a student who is recorded, and the
// number of repetitions and the Lesson 4 stage given.
struct ActivityCase {
  ActivityCase(int iterations, int stage = 1, std::initializer_list<double> randomValues = {}) {
    ProvideLesson3And4Pictures(h);
    ProvideLesson3And4Sounds(h);
    h.cx.run.RunIterations = static_cast<std::int16_t>(iterations);
    h.cx.selection.Lesson4Stage = static_cast<std::int16_t>(stage);
    h.random.values.assign(randomValues.begin(), randomValues.end());
  }
  Harness h;
  ActivityRunner run{h};
};

}  // namespace pv::test

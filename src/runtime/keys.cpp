#include "runtime/keys.h"

namespace pv {

void Form_KeyDown(Context& cx, int keyCode) {
  ActivityWindow& w = cx.win;
  if (w.KeyReleased == 0) return;
  w.KeyReleased = 0;
  if (keyCode == kKeySpace) w.LeftPressed = 1;
  if (keyCode == kKeyEnter) w.RightPressed = 1;
}

void Form_KeyUp(Context& cx, int /*keyCode*/) { cx.win.KeyReleased = 1; }

}  // namespace pv

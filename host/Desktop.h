// The desktop program: an SDL window titled "Vernolia", the 60 fps loop, the mouse and a touch
// screen's first finger as one finger, Escape and Backspace as Back, minimise and focus loss as
// going to the background, F11 for full screen and F9 to toggle the connectivity answer.
#pragma once

#include "host/Options.h"

namespace host {

// Runs the game in a window until it ends or the window closes; the exit status.
int runDesktop(Options opts);

}  // namespace host

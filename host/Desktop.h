// The desktop program: an SDL window titled "Vernolia", the 60 fps loop, the mouse and a touch
// screen's first finger as one finger, Escape and Backspace as Back, minimise and focus loss as
// going to the background, F11 for full screen and F9 to toggle the connectivity answer.
// With a script, the window carries out its commands on the real clock (`wait` waits in real
// time) and the program ends after its last line; --stats prints the frame-time figures at the end.
#pragma once

#include <iosfwd>

#include "host/Options.h"

namespace host {

// Runs the game in a window until it ends or the window closes, or until `script` (when not
// null) has run out; the exit status (a script's as headless).
int runDesktop(Options opts, std::istream* script = nullptr);

}  // namespace host

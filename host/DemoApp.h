// The engine-only demo: a small scene (sprites, labels, a progress bar, a moving sprite and
// buttons that call the host) so the host and the script runner can be exercised without the game.
#pragma once

#include "engine/Application.h"
#include "host/HostActivity.h"

namespace host {

// The demo layer's tags of its buttons and moving parts.
enum DemoTag : int {
    kDemoTapButton = 10,      // counts taps into the stored int "demoTaps"
    kDemoVideoButton = 11,    // asks the host for a rewarded video
    kDemoShareButton = 12,    // writes the picture and shares it
    kDemoGalleryButton = 13,  // writes the picture and saves it to the gallery
    kDemoMessageButton = 14,  // shows a message box
    kDemoMover = 20,          // the sprite that moves to and fro
    kDemoTapLabel = 30,       // "Taps: N"
    kDemoRewardLabel = 31,    // "Reward: yes/no", from "isVideoCompleted"
    kDemoBackLabel = 32,      // "Back: N", Back presses seen
};

eng::Application* createDemoApplication();
// The demo's native entry points (the same effects the game's have, on the demo's scene).
NativeEntries demoNativeEntries();

}  // namespace host

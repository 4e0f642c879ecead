// What the title screen and the activity map share: their random idle waits, the idle pulse of
// their buttons and tags, and the rate offer that both count in one key.
#pragma once

namespace eng {
class Node;
}

// a + a random part of up to 3 s: the waits of the idle animations, drawn once when built.
float randomWaitSec(float a);
// Forever: wait a random 3-6 s, scale to 0.9 over 0.2 s and back to 1.0 over 0.2 s.
void runIdlePulse(eng::Node* node);
// Counts one visit unless the player chose "never"; every fifth shows the rate popup on screen.
void offerRating(eng::Node* screen);

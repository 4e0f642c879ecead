// One of the two seats at the kitchen counter: the customer who sits there, the eye blink and the
// extra drawing over the customer, and the order board above with its patience gauge and dish icons.
#pragma once

#include <array>

#include "engine/Types.h"
#include "game/cooking/KitchenTables.h"

namespace eng {
class ProgressTimer;
class Sprite;
}  // namespace eng

struct CustomerSeat {
    eng::Vec2 at;                               // where the customer sits, design points
    bool taken = false;                         // while a customer occupies or walks to it
    int entryX = 0;                             // x where this seat's customer starts walking
    eng::Sprite* customer = nullptr;            // tag kCustomerThere from walking in until walked out
    eng::Sprite* blink = nullptr;               // the eye blink over the face
    eng::Sprite* overlay = nullptr;             // the extra drawing of the looks that have one
    eng::Sprite* board = nullptr;               // the order; tag dishes − 1, kBoardClosed once a plate went
    eng::Sprite* patienceFrame = nullptr;       // the patience gauge's frame on the board
    eng::ProgressTimer* patienceBar = nullptr;  // patience left, 100 % down to 0 % over 50 s
    std::array<eng::Sprite*, kitchen::kIconsPerBoard> icons{};  // dish icons; tag the dish code
};

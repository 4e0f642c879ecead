// The three contests, by the styling step the player comes from: who stands on the stage and
// where, how the run hands over, and what the result shows and leads to.
#pragma once

#include <array>

#include "engine/Types.h"
#include "game/wedding/CompetitionScreen.h"

struct ContestRow {
    int level;                         // whichLevel of the step the contest follows
    bool brides;                       // both sides show a bride
    bool grooms;                       // both sides show a groom (drawn under the bride)
    std::array<eng::Vec2, 2> brideAt;  // the brides' figure layers before they walk in: player, opponent
    std::array<eng::Vec2, 2> groomAt;  // the grooms' figure layers, likewise
    CompetitionSide entryCarrier;      // whose figure starts the run once the figures have walked in
    float forwardScale;                // a side's figures grow to this when they step forward
    int trophy;                        // the trophy's picture number
    int nextTag;                       // the next button's tag: where the wedding goes on
};

// The contest of a whichLevel, nullptr for a step that has none.
const ContestRow* contestFor(int level);

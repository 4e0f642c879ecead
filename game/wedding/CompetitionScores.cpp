#include "game/wedding/CompetitionScores.h"

namespace {

constexpr int kOddItemPoints = 10;
constexpr int kEvenItemPoints = 20;
// An undressed side facing an opponent of at least this many points scores below it.
constexpr int kBeatableFrom = 30;
// ... from 10 up to 20 below the opponent.
constexpr int kUndressedLowest = 10;
constexpr int kUndressedBelowOpponent = 20;
// Otherwise a drawn total lies in 20 to 50.
constexpr uint32_t kDrawnLowest = 20;
constexpr uint32_t kDrawnValues = 31;
constexpr int kTieBonus = 5;

int drawnTotal(uint32_t r) { return static_cast<int>(kDrawnLowest + r % kDrawnValues); }

}  // namespace

int itemPoints(int n) { return n % 2 == 0 ? kEvenItemPoints : kOddItemPoints; }

CompetitionScores settleScores(CompetitionScores s, uint32_t (*draw)()) {
    if (s.mine == 0) {
        if (s.opponent >= kBeatableFrom) {
            // opponent − 29 values: 10 to opponent − 20.
            const auto values = static_cast<uint32_t>(s.opponent - kUndressedBelowOpponent - kUndressedLowest + 1);
            s.mine = kUndressedLowest + static_cast<int>(draw() % values);
        } else {
            s.mine = drawnTotal(draw());
        }
    }
    if (s.mine == s.opponent) s.mine += kTieBonus;
    if (s.opponent <= 0) s.opponent = drawnTotal(draw());
    return s;
}

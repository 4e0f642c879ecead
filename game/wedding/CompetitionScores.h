// The competition's points: what an item worn is worth, and how the two sides' totals are settled
// once both are dressed, so that an undressed side loses and a drawn opponent scores something.
#pragma once

#include <cstdint>

// The points of item n: 10 for an odd item, 20 for an even one.
int itemPoints(int n);

// The two totals, player's and opponent's, in points.
struct CompetitionScores {
    int mine = 0;      // the player's side
    int opponent = 0;  // the opponent's side
};

// Settles the totals in this order: a player's side that wears nothing scores below an opponent of
// 30 or more (10 to opponent − 20) or else 20 to 50; equal totals give the player 5 more; an
// opponent that drew nothing scores 20 to 50. The last rule comes after the tie rule, so the two
// can still end equal (the opponent then wins). Each draw is a fresh number of `draw`.
CompetitionScores settleScores(CompetitionScores scores, uint32_t (*draw)());

/*
 * Holds the evaluation as one table per piece type, laid out on the mailbox so that a square
 * indexes it directly. `PIECE_VALUE` is indexed by piece type, so its order must follow the PIECE_
 * constants, king 0 to pawn 6. `AddPiece` adds and subtracts these numbers as pieces come and go,
 * which keeps the totals current without scanning the board. Every plane mirrors left to right, so
 * a position and its mirror image score the same.
 */
#pragma once

#include "engine/QiyoDef.h"

#include <array>
#include <cstdint>

namespace Game::QiyoDef {

namespace Planes {

using Plane = std::array<std::int16_t, 256>;

// Shifts a 10 by 9 drawing into the bordered board: the top left value lands on 3 + 16 * 3 = 51,
// the bottom right on 11 + 16 * 12 = 203. Border squares stay 0.
constexpr Plane OnMailbox(const std::int16_t (&board)[10][9]) {
    Plane plane{};
    for (int y = RANK_TOP; y <= RANK_BOTTOM; ++y)
        for (int x = FILE_LEFT; x <= FILE_RIGHT; ++x)
            plane[x + 16 * y] = board[y - RANK_TOP][x - FILE_LEFT];
    return plane;
}

// Drawn as red sees the board, red's back rank at the bottom.
// clang-format off

// The two never stand on the same square, so one plane serves both.
inline constexpr Plane KING_AND_PAWN = OnMailbox({
    {  9,   9,   9,  11,  13,  11,   9,   9,   9},
    { 19,  24,  34,  42,  44,  42,  34,  24,  19},
    { 19,  24,  32,  37,  37,  37,  32,  24,  19},
    { 19,  23,  27,  29,  30,  29,  27,  23,  19},
    { 14,  18,  20,  27,  29,  27,  20,  18,  14},
    {  7,   0,  13,   0,  16,   0,  13,   0,   7},
    {  7,   0,   7,   0,  15,   0,   7,   0,   7},
    {  0,   0,   0,   1,   1,   1,   0,   0,   0},
    {  0,   0,   0,   2,   2,   2,   0,   0,   0},
    {  0,   0,   0,  11,  15,  11,   0,   0,   0},
});

// Advisors and bishops can share a plane because their squares never coincide: five for the
// advisors inside the fort, seven for the bishops. The 23 in the eighth row is a bishop's, the 23
// below it an advisor's.
inline constexpr Plane ADVISOR_AND_BISHOP = OnMailbox({
    {  0,   0,   0,   0,   0,   0,   0,   0,   0},
    {  0,   0,   0,   0,   0,   0,   0,   0,   0},
    {  0,   0,   0,   0,   0,   0,   0,   0,   0},
    {  0,   0,   0,   0,   0,   0,   0,   0,   0},
    {  0,   0,   0,   0,   0,   0,   0,   0,   0},
    {  0,   0,  20,   0,   0,   0,  20,   0,   0},
    {  0,   0,   0,   0,   0,   0,   0,   0,   0},
    { 18,   0,   0,  20,  23,  20,   0,   0,  18},
    {  0,   0,   0,   0,  23,   0,   0,   0,   0},
    {  0,   0,  20,  20,   0,  20,  20,   0,   0},
});

// Placement shows in the differences: a knight leaving its starting square (85) for the third rank
// towards the centre (94) gains 9, while the square before its own king is the worst at 78.
inline constexpr Plane KNIGHT = OnMailbox({
    { 90,  90,  90,  96,  90,  96,  90,  90,  90},
    { 90,  96, 103,  97,  94,  97, 103,  96,  90},
    { 92,  98,  99, 103,  99, 103,  99,  98,  92},
    { 93, 108, 100, 107, 100, 107, 100, 108,  93},
    { 90, 100,  99, 103, 104, 103,  99, 100,  90},
    { 90,  98, 101, 102, 103, 102, 101,  98,  90},
    { 92,  94,  98,  95,  98,  95,  98,  94,  92},
    { 93,  92,  94,  95,  92,  95,  94,  92,  93},
    { 85,  90,  92,  93,  78,  93,  92,  90,  85},
    { 88,  85,  90,  88,  90,  88,  90,  85,  88},
});

// Ranges from 194 in the home corner to 233 in the centre of the enemy fort.
inline constexpr Plane ROOK = OnMailbox({
    {206, 208, 207, 213, 214, 213, 207, 208, 206},
    {206, 212, 209, 216, 233, 216, 209, 212, 206},
    {206, 208, 207, 214, 216, 214, 207, 208, 206},
    {206, 213, 213, 216, 216, 216, 213, 213, 206},
    {208, 211, 211, 214, 215, 214, 211, 211, 208},
    {208, 212, 212, 214, 215, 214, 212, 212, 208},
    {204, 209, 204, 212, 214, 212, 204, 209, 204},
    {198, 208, 204, 212, 212, 212, 204, 208, 198},
    {200, 208, 206, 212, 200, 212, 206, 208, 200},
    {194, 206, 204, 212, 200, 212, 204, 206, 194},
});

// A cannon going from its starting square (96) to the middle of the same rank (101) gains 5.
inline constexpr Plane CANNON = OnMailbox({
    {100, 100,  96,  91,  90,  91,  96, 100, 100},
    { 98,  98,  96,  92,  89,  92,  96,  98,  98},
    { 97,  97,  96,  91,  92,  91,  96,  97,  97},
    { 96,  99,  99,  98, 100,  98,  99,  99,  96},
    { 96,  96,  96,  96, 100,  96,  96,  96,  96},
    { 95,  96,  99,  96, 100,  96,  99,  96,  95},
    { 96,  96,  96,  96,  96,  96,  96,  96,  96},
    { 97,  96, 100,  99, 101,  99, 100,  96,  97},
    { 96,  97,  98,  98,  98,  98,  98,  97,  96},
    { 96,  96,  97,  99,  99,  99,  97,  96,  96},
});

// clang-format on

} // namespace Planes

/// What a red piece is worth on a square, material and placement together: the whole evaluation.
/// Black reads it through SQUARE_FLIP.
inline constexpr std::array<Planes::Plane, 7> PIECE_VALUE = {Planes::KING_AND_PAWN,
                                                             Planes::ADVISOR_AND_BISHOP,
                                                             Planes::ADVISOR_AND_BISHOP,
                                                             Planes::KNIGHT,
                                                             Planes::ROOK,
                                                             Planes::CANNON,
                                                             Planes::KING_AND_PAWN};

} // namespace Game::QiyoDef

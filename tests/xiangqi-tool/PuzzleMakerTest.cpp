/*
 * Checks the texts written for puzzle shelves, the filling of shelves from a seed, and the rules
 * for positions that a game can reach. The filling test applies those rules to the generated
 * puzzles, and the last test checks the rules by themselves on hand-made positions.
 */
#include "xiangqi-tool/PuzzleMaker.h"

#include "engine/QiyoPosition.h"
#include "xiangqi-tool/PuzzleRules.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

TEST(PuzzleMaker, WritesTheFilesThatTheGameReads) {
    Tool::Shelf shelf{"1.json", "初出茅庐", {1}, false, {}};
    shelf.puzzles.push_back({"4k4/R8/9/9/9/8R/9/9/9/3K5 w", {Game::QiyoUtil::ConvertMV("85-80")}, 1});
    // A puzzle without a solution line must still be written with an empty moveList.
    shelf.puzzles.push_back({"3k5/9/9/9/9/9/9/9/4R4/5K3 w", {}, 1});
    EXPECT_EQ(Tool::ShelfText(shelf),
              "[\n"
              "  {\"FEN\": \"4k4/R8/9/9/9/8R/9/9/9/3K5 w\", \"moveList\": [{\"v\": \"85-80\"}]},\n"
              "  {\"FEN\": \"3k5/9/9/9/9/9/9/9/4R4/5K3 w\", \"moveList\": []}\n"
              "]\n");
    // The index takes only the names, one entry for each shelf in order, even when two are alike.
    EXPECT_EQ(Tool::IndexText({shelf, shelf}),
              "[\n  {\"name\": \"初出茅庐\"},\n  {\"name\": \"初出茅庐\"}\n]\n");
}

TEST(PuzzleMaker, FillsEachShelfAsAskedAndTheSameWayForTheSameSeed) {
    const auto make = [](std::uint64_t seed) {
        // The numbers in braces say how many puzzles to make of each length, starting at one move:
        // {2, 1} asks for two of one move and one of two, {0, 2} for two of two moves.
        std::vector<Tool::Shelf> shelves = {{"a.json", "", {2, 1}, false, {}},
                                            {"b.json", "", {0, 2}, true, {}}};
        int lines = 0;
        Tool::FillShelves(shelves, seed, [&](const std::string&) { ++lines; });
        EXPECT_GT(lines, 0);
        return shelves;
    };
    // The seed alone must decide the result, so the shelves from this call are later compared with
    // a second run of the same seed and a run of another.
    const auto shelves = make(5);
    ASSERT_EQ(shelves.size(), 2u);
    // ElementsAre also checks the order, so shorter puzzles come before longer ones.
    EXPECT_THAT(shelves[0].puzzles,
                ElementsAre(testing::Field(&Tool::Puzzle::moves, 1), testing::Field(&Tool::Puzzle::moves, 1),
                            testing::Field(&Tool::Puzzle::moves, 2)));
    EXPECT_THAT(shelves[1].puzzles, testing::Each(testing::Field(&Tool::Puzzle::moves, 2)));
    EXPECT_EQ(shelves[1].puzzles.size(), 2u);
    for (const auto& shelf : shelves)
        for (const Tool::Puzzle& puzzle : shelf.puzzles) {
            EXPECT_TRUE(Tool::CouldArise(Game::QiyoPosition(puzzle.fen))) << puzzle.fen;
            // The line holds the solver's moves and the replies between them, and ends with the
            // solver's: two moves make 2 * 2 - 1 = 3 entries.
            EXPECT_EQ(puzzle.line.size(), 2u * puzzle.moves - 1) << puzzle.fen;
        }

    const auto again = make(5);
    const auto other = make(6);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Tool::ShelfText(again[i]), Tool::ShelfText(shelves[i]));
        // Each shelf has to differ for another seed, not just the set as a whole.
        EXPECT_NE(Tool::ShelfText(other[i]), Tool::ShelfText(shelves[i]));
    }
}

TEST(PuzzleRules, KnowWhatAGameCanLeadTo) {
    // Most refused positions differ from an accepted one in a single point, so a failure names the
    // rule at fault. The first case is the plain pair of kings on neighbouring files. The cases
    // without a remark are refused for a third rook, for black being the side to move, and for a
    // missing black king.
    const std::pair<const char*, bool> cases[] = {
        {"4k4/9/9/9/9/9/9/9/9/3K5 w", true},
        {"4k4/9/9/9/9/9/9/9/4A4/3K5 w", true},  // advisor in the palace's middle
        {"4k4/9/9/9/9/9/9/9/3A5/3K5 w", false}, // advisor off its diagonal
        {"4k4/9/9/9/9/9/9/4B4/9/3K5 w", true},
        {"4k4/9/9/9/9/9/9/9/4B4/3K5 w", false}, // bishop off its points
        {"4k4/9/9/2B6/9/9/9/9/9/3K5 w", false}, // bishop across the river
        {"4k4/9/9/9/9/9/P8/9/9/3K5 w", true},
        {"4k4/9/9/9/1P7/9/9/9/9/3K5 w", true},  // across the river a pawn goes sideways
        {"4k4/9/9/9/9/9/1P7/9/9/3K5 w", false}, // but not before it
        {"4k4/9/9/9/9/9/9/P8/9/3K5 w", false},  // behind its start
        {"4k4/9/9/9/9/P8/P8/9/9/3K5 w", false}, // two on one file before the river
        {"4k4/9/p8/9/9/9/9/9/9/3K5 w", false},  // black's, behind its start
        {"4k4/9/9/9/9/9/9/9/RRR6/3K5 w", false},
        {"4k4/9/9/9/9/9/9/9/9/2K6 w", false},  // king outside the palace
        {"4k4/9/9/9/9/9/9/9/9/4K4 w", false},  // kings facing
        {"3rk4/9/9/9/9/9/9/9/9/3K5 w", false}, // red in check
        {"4k4/9/9/9/9/9/9/9/9/3K5 b", false},
        {"9/9/9/9/9/9/9/9/9/3K5 w", false},
    };
    for (const auto& [fen, could] : cases)
        EXPECT_EQ(Tool::CouldArise(Game::QiyoPosition(fen)), could) << fen;
}

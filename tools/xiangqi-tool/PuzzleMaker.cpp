#include "xiangqi-tool/PuzzleMaker.h"

#include "engine/QiyoSearch.h"
#include "xiangqi-tool/CheckMateSolver.h"
#include "xiangqi-tool/PuzzleRules.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <optional>
#include <random>
#include <set>
#include <thread>

namespace Tool {

using namespace Game;
using namespace Game::QiyoDef;
using namespace Game::QiyoUtil;

namespace {

constexpr int MOST_MOVES = 9;
/// Positions visited before a candidate is given up: keeps the slowest proofs from stalling the rest.
constexpr std::uint64_t PROOF_BUDGET = 400'000;
/// Black's own mate, looked for as if red passed.
constexpr int THREAT_MOVES = 3;
constexpr std::uint64_t THREAT_BUDGET = 50'000;
/// The depth at which the game's computer answers in a puzzle.
constexpr int GAME_DEPTH = 5;
constexpr int BATCH = 2048;

using Random = std::mt19937_64;

int Pick(Random& random, int count) {
    return static_cast<int>(random() % static_cast<std::uint64_t>(count));
}

/// Puts `pc` on an empty square of file and row drawn from the ranges, trying a few times.
void Place(QiyoPosition& pos, Random& random, int pc, int file0, int file1, int row0, int row1) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        const int sq = COORD_XY(FILE_LEFT + file0 + Pick(random, file1 - file0 + 1),
                                RANK_TOP + row0 + Pick(random, row1 - row0 + 1));
        if (pos.squares[sq] == 0) {
            pos.AddPiece(sq, pc, ADD_PIECE);
            return;
        }
    }
}

/// Puts `pc` within rows counted from the back rank of `half`: near 0, far 2 is that side's palace rows.
void PlaceFrom(QiyoPosition& pos, Random& random, int half, int pc, int file0, int file1, int near, int far) {
    if (half == 0)
        Place(pos, random, pc, file0, file1, 9 - far, 9 - near);
    else
        Place(pos, random, pc, file0, file1, near, far);
}

/// Advisors and bishops by the king, anywhere on their points; CouldArise throws out the misplaced.
void PlaceGuards(QiyoPosition& pos, Random& random, int side) {
    for (int i = Pick(random, 3); i > 0; --i)
        PlaceFrom(pos, random, side, SIDE_TAG(side) + PIECE_ADVISOR, 3, 5, 0, 2);
    for (int i = Pick(random, 3); i > 0; --i)
        PlaceFrom(pos, random, side, SIDE_TAG(side) + PIECE_BISHOP, 0, 8, 0, 4);
}

/// A piece that attacks the other side: mostly in the other half, near its palace.
void PlaceAttacker(QiyoPosition& pos, Random& random, int side) {
    static constexpr int TYPES[] = {PIECE_ROOK,   PIECE_ROOK,   PIECE_KNIGHT, PIECE_KNIGHT, PIECE_KNIGHT,
                                    PIECE_CANNON, PIECE_CANNON, PIECE_CANNON, PIECE_PAWN,   PIECE_PAWN};
    const int type = TYPES[Pick(random, std::size(TYPES))];
    const int pc = SIDE_TAG(side) + type;
    const int enemy = 1 - side;
    switch (type) {
    case PIECE_PAWN:
        return PlaceFrom(pos, random, enemy, pc, 2, 6, 0, 3);
    case PIECE_KNIGHT:
        return PlaceFrom(pos, random, enemy, pc, 1, 7, 0, 4);
    default:
        // Rooks and cannons also strike from afar, across the river.
        return PlaceFrom(pos, random, Pick(random, 4) == 0 ? side : enemy, pc, 0, 8, 0, 4);
    }
}

/// A position that may or may not pass CouldArise; red is the stronger side.
QiyoPosition DrawPosition(Random& random) {
    QiyoPosition pos;
    pos.clearBoard();
    for (int side : {0, 1}) {
        static constexpr int KING_ROWS[] = {0, 0, 0, 0, 1, 1, 1, 2};
        const int near = KING_ROWS[Pick(random, std::size(KING_ROWS))];
        PlaceFrom(pos, random, side, SIDE_TAG(side) + PIECE_KING, 3, 5, near, near);
        PlaceGuards(pos, random, side);
    }
    for (int i = 2 + Pick(random, 5); i > 0; --i)
        PlaceAttacker(pos, random, 0);
    for (int i = 1 + Pick(random, 3); i > 0; --i)
        PlaceAttacker(pos, random, 1);
    return QiyoPosition(pos.GenerateFen());
}

/// A candidate that passed every test, and what it needs of a shelf.
struct Found {
    Puzzle puzzle;
    bool uniqueFirstMove = false;
};

/// The shortest mate by the game's computer at its puzzle depth, in red moves; 0 when it sees none.
int SearchMateMoves(const std::string& fen) {
    QiyoPosition pos(fen);
    QiyoSearch search(pos, 16, {});
    search.searchMain(GAME_DEPTH, std::numeric_limits<int>::max());
    if (search.Score() <= WIN_VALUE)
        return 0;
    return (MATE_VALUE - search.Score() + 1) / 2;
}

bool BlackHasThreat(const std::string& fen) {
    QiyoPosition pos(fen.substr(0, fen.find(' ')) + " b");
    CheckMateSolver solver(pos, THREAT_BUDGET);
    return solver.MateDistance(THREAT_MOVES) > 0;
}

/// Plays the line through and notes in the puzzle whether black takes a red piece and what mates.
void DescribeLine(Puzzle& puzzle) {
    QiyoPosition pos(puzzle.fen);
    for (std::size_t i = 0; i < puzzle.line.size(); ++i) {
        puzzle.matingPiece = PieceType(pos.squares[SRC(puzzle.line[i])]);
        pos.makeMove(puzzle.line[i]);
        puzzle.sacrifice = puzzle.sacrifice || (i % 2 == 1 && pos.captured());
    }
}

/// Draws candidate `index` of `seed` and proves it; nothing when it fails a test or no shelf wants it.
std::optional<Found> TryCandidate(std::uint64_t seed, std::uint64_t index, const std::vector<bool>& wanted) {
    Random random(seed * 0x9E3779B97F4A7C15ull + index);
    QiyoPosition pos = DrawPosition(random);
    if (!CouldArise(pos))
        return {};
    CheckMateSolver solver(pos, PROOF_BUDGET);
    // No deeper than some shelf wants: a longer mate would be thrown away anyway.
    int deepest = MOST_MOVES;
    while (deepest > 0 && !wanted[deepest])
        --deepest;
    const int moves = solver.MateDistance(deepest);
    if (moves == 0 || !wanted[moves])
        return {};
    const std::string fen = pos.GenerateFen();
    if (!BlackHasThreat(fen))
        return {};
    const int bySearch = SearchMateMoves(fen);
    if (bySearch != 0 && bySearch < moves)
        return {};

    Found found;
    found.uniqueFirstMove = solver.WinningFirstMoves(moves).size() == 1;
    found.puzzle.fen = fen;
    found.puzzle.moves = moves;
    found.puzzle.line = solver.PrincipalLine(moves);
    found.puzzle.nodes = solver.Nodes();
    DescribeLine(found.puzzle);
    if (solver.OutOfBudget() || found.puzzle.line.size() != static_cast<std::size_t>(2 * moves - 1))
        return {};
    return found;
}

std::string MoveText(int mv) {
    const auto point = [](int sq) {
        return std::string{CHR('0' + FILE_X(sq) - FILE_LEFT), CHR('0' + RANK_Y(sq) - RANK_TOP)};
    };
    return point(SRC(mv)) + "-" + point(DST(mv));
}

} // namespace

bool Shelf::Wants(int moves) const {
    const auto have = std::ranges::count(puzzles, moves, &Puzzle::moves);
    return moves >= 1 && moves <= static_cast<int>(want.size()) && have < want[moves - 1];
}

bool Shelf::Takes(const Puzzle& puzzle) const {
    int size = 0;
    for (int n : want)
        size += n;
    const auto sameMate = std::ranges::count(puzzles, puzzle.matingPiece, &Puzzle::matingPiece);
    return Wants(puzzle.moves) && 2 * (sameMate + 1) <= size;
}

std::vector<Shelf> PuzzleShelves() {
    return {
        {"1.json", "初出茅庐", {45, 45}, false, {}},
        {"2.json", "竹林试剑", {0, 30, 60}, true, {}},
        {"3.json", "关山飞度", {0, 0, 30, 60}, true, {}},
        {"4.json", "兵临城下", {0, 0, 0, 30, 60}, true, {}},
        {"5.json", "风雨渡江", {0, 0, 0, 0, 45, 45}, true, {}},
        {"6.json", "火烧连营", {0, 0, 0, 0, 0, 45, 45}, true, {}},
        {"7.json", "决胜千里", {0, 0, 0, 0, 0, 0, 45, 30, 15}, true, {}},
        {"Daily.json", "", {0, 0, 15, 15, 15, 15}, true, {}},
    };
}

void FillShelves(std::vector<Shelf>& shelves, std::uint64_t seed,
                 const std::function<void(std::string)>& progress) {
    std::set<std::string> shapes;
    for (const Shelf& shelf : shelves)
        for (const Puzzle& puzzle : shelf.puzzles)
            shapes.insert(ShapeKey(QiyoPosition(puzzle.fen)));
    const unsigned threads = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 8u);
    std::string lastLine;

    for (std::uint64_t first = 0;; first += BATCH) {
        // Between batches only: what a candidate is wanted for must not depend on the threads' timing.
        std::vector<bool> wanted(MOST_MOVES + 1);
        for (int moves = 1; moves <= MOST_MOVES; ++moves)
            wanted[moves] = std::ranges::any_of(shelves, [&](const Shelf& s) { return s.Wants(moves); });
        if (std::ranges::none_of(wanted, std::identity()))
            break;

        std::vector<std::optional<Found>> batch(BATCH);
        std::atomic<int> next = 0;
        std::vector<std::jthread> workers;
        for (unsigned t = 0; t < threads; ++t)
            workers.emplace_back([&] {
                for (int i; (i = next++) < BATCH;)
                    batch[i] = TryCandidate(seed, first + i, wanted);
            });
        workers.clear();

        for (const auto& found : batch) {
            if (!found)
                continue;
            const auto shelf = std::ranges::find_if(shelves, [&](const Shelf& s) {
                return s.Takes(found->puzzle) && (found->uniqueFirstMove || !s.uniqueFirstMove);
            });
            if (shelf != shelves.end() && shapes.insert(ShapeKey(QiyoPosition(found->puzzle.fen))).second)
                shelf->puzzles.push_back(found->puzzle);
        }
        std::string line;
        for (const Shelf& shelf : shelves)
            line += " " + shelf.file + " " + std::to_string(shelf.puzzles.size());
        if (line != lastLine)
            progress(std::to_string(first + BATCH) + " positions tried;" + line);
        lastLine = line;
    }

    // Easy to hard within a shelf: by length, then by the size of the proof.
    for (Shelf& shelf : shelves)
        std::ranges::stable_sort(shelf.puzzles, {},
                                 [](const Puzzle& p) { return std::pair(p.moves, p.nodes); });
}

std::string ShelfText(const Shelf& shelf) {
    std::string text = "[\n";
    for (std::size_t i = 0; i < shelf.puzzles.size(); ++i) {
        const Puzzle& puzzle = shelf.puzzles[i];
        text += "  {\"FEN\": \"" + puzzle.fen + "\", \"moveList\": [";
        for (std::size_t m = 0; m < puzzle.line.size(); ++m)
            text += (m == 0 ? "{\"v\": \"" : ", {\"v\": \"") + MoveText(puzzle.line[m]) + "\"}";
        text += i + 1 < shelf.puzzles.size() ? "]},\n" : "]}\n";
    }
    return text + "]\n";
}

std::string IndexText(const std::vector<Shelf>& chapters) {
    std::string text = "[\n";
    for (std::size_t i = 0; i < chapters.size(); ++i)
        text += "  {\"name\": \"" + chapters[i].name + (i + 1 < chapters.size() ? "\"},\n" : "\"}\n");
    return text + "]\n";
}

std::string Distribution(const Shelf& shelf) {
    std::string text;
    for (int moves = 1; moves <= MOST_MOVES; ++moves)
        if (const auto n = std::ranges::count(shelf.puzzles, moves, &Puzzle::moves); n > 0)
            text += (text.empty() ? "in " : ", in ") + std::to_string(moves) + ": " + std::to_string(n);
    const auto sacrifices = std::ranges::count(shelf.puzzles, true, &Puzzle::sacrifice);
    text += "; " + std::to_string(sacrifices) + " with a sacrifice; the mate by";
    static constexpr const char* PIECE_NAMES[] = {"king", "advisor", "bishop", "knight",
                                                  "rook", "cannon",  "pawn"};
    for (int type = 0; type < 7; ++type)
        if (const auto n = std::ranges::count(shelf.puzzles, type, &Puzzle::matingPiece); n > 0)
            text += std::string(" ") + PIECE_NAMES[type] + " " + std::to_string(n);
    return text;
}

} // namespace Tool

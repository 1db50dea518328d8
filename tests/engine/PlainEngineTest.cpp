// The engine against a plain rendering of the same rules and search, over positions of real games.
#include "PlainEngine.h"
#include "Moves.h"

#include "engine/Perft.h"
#include "engine/QiyoSearch.h"

using namespace Game;

namespace {

/// Every seventh position of quick seeded games, from the opening to the ending.
std::vector<std::string> PositionsFromGames(std::size_t count) {
    std::vector<std::string> fens;
    for (std::uint32_t seed = 1; fens.size() < count; ++seed) {
        QiyoPosition pos(QiyoDef::START_FEN);
        QiyoSearch search(pos, 16, {.random = SeededRandom(seed)});
        for (int ply = 1; ply <= 140 && fens.size() < count && !pos.isMate() && pos.repStatus(2) == 0;
             ++ply) {
            if (ply % 7 == 0)
                fens.push_back(pos.GenerateFen());
            pos.makeMove(search.searchMain(2, 10000));
        }
    }
    return fens;
}

} // namespace

TEST(PlainEngine, CountsTheSameMoveSequences) {
    auto fens = PositionsFromGames(40);
    fens.emplace_back("1rbaka2R/5r3/6n2/2p1p1p2/4P1bP1/PpC3Bc1/1nPR2P2/2N2AN2/1c2K1p2/2BAC4 w");
    fens.emplace_back("4kcP1N/8n/3rb4/9/9/9/9/3p1A3/4K4/5CB2 w");
    for (const std::string& fen : fens) {
        QiyoPosition pos(fen);
        Plain::Position plain(pos);
        ASSERT_EQ(plain.zobristKey, pos.zobristKey) << fen;
        ASSERT_EQ(plain.zobristLock, pos.zobristLock) << fen;
        EXPECT_EQ(Perft(pos, 3), Plain::Perft(plain, 3)) << fen;
    }
}

// Equal moves, scores and node counts mean that every cut-off, table entry and tie went the same way.
TEST(PlainEngine, SearchesTheSameTree) {
    QiyoPosition pos;
    QiyoSearch search(pos, 16, {});
    for (const std::string& fen : PositionsFromGames(60)) {
        pos.ParseFen(fen);
        const Plain::Outcome plain = Plain::Search(pos, 4);
        EXPECT_EQ(search.searchMain(4, 10000), plain.mv) << fen;
        EXPECT_EQ(search.Score(), plain.score) << fen;
        EXPECT_EQ(search.Nodes(), plain.nodes) << fen;
    }
}

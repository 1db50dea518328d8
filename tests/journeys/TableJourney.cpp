/*
 * Drives a game by pressing the scene and then waiting until the client, its network and any
 * computer opponent have settled, so the next read of the shared `Qiyo` instance finds a finished
 * position. Moves are single integers that pack a source and a destination square. The checks
 * compare three views of one game: the pieces as drawn, the client's position and what the server
 * answers.
 */
#include "journeys/TableJourney.h"

#include "client/core/Client.h"
#include "client/core/ClientConfig.h"
#include "client/net/NetworkModule.h"
#include "game/model/DeskInfo.h"
#include "social/model/PlayerModule.h"
#include "support/Remote.h"
#include "table/screens/GameOverPlayerItem.h"
#include "toolkit/widgets/Label.h"

namespace Testing {

using Game::Qiyo;

namespace {

/// Longer than any motion of a move and its capture.
constexpr double moveSeconds = 0.8;

/// Deeper than the easy opponent, which looks one move ahead.
constexpr int playerDepth = 4;

} // namespace

void TableJourney::ClickSquare(int sq) {
    // The board gives the point in its own coordinates, so mapping it to the scene keeps the press
    // right at any window size.
    const QPointF point = Chess().Board->mapToScene(Chess().Board->SqToPos(sq));
    ClickAt(point.toPoint());
}

void TableJourney::PlayMove(int mv) {
    ClickSquare(Game::QiyoUtil::SRC(mv));
    Advance(0.1);
    ClickSquare(Game::QiyoUtil::DST(mv));
    WaitForTurn();
}

void TableJourney::PlayMoveByRemote(int mv) {
    Remote::Choose("piece" + QString::number(Game::QiyoUtil::SRC(mv)));
    Advance(0.1);
    Remote::Choose("dot" + QString::number(Game::QiyoUtil::DST(mv)));
    WaitForTurn();
}

void TableJourney::PlayMoveHere(int mv) {
    if (!GameClient::Client::Ins->Config->TVMode) {
        PlayMove(mv);
        return;
    }
    // Touch has returned by now, so the focus check below applies only to the remote.
    PlayMoveByRemote(mv);
    // The last move hands the focus to the result, which shows a moment later.
    if (Chess().State == Game::GameState::End) {
        WaitUntil([] { return Sees("LocalGameOverDialog") || Sees("DailyEndGameOverDialog"); });
        Advance(1);
    }
    if (!Remote::Focused())
        throw std::runtime_error("The focus is lost after the move " + std::to_string(mv) + ", the " +
                                 std::to_string(Chess().TotalMoves()) + "th of the game");
}

void TableJourney::WaitForTurn() {
    Advance(moveSeconds);
    // A card or a purchase is the server's to grant before the move it pays for begins. A desk's remote side
    // (depth -1) moves only when the server says so.
    WaitUntil([] {
        const Qiyo& chess = Chess();
        // A positive `AiDepth` means the computer is to move, so the wait goes on; once the game
        // has ended, whose turn it is no longer matters.
        return GameClient::Client::Ins->Network->Ws.IsIdle() && !chess.Busy &&
               (chess.State != Game::GameState::Playing || chess.NowPlayer().AiDepth <= 0);
    });
    Advance(moveSeconds);
}

bool TableJourney::BoardMatchesPosition() {
    const Qiyo& chess = Chess();
    int drawn = 0;
    // This pass proves that each drawn piece is in its place, within one unit, and that no entry
    // of the map is null. It can't notice a piece that was never drawn; the count below does.
    for (const auto& [sq, view] : chess.PieceMap) {
        if (!view || view->sq != sq || chess.Pos.squares[sq] != view->pc)
            return false;
        const QPointF centre = view->position() + QPointF(view->width(), view->height()) / 2;
        if ((centre - chess.Board->SqToPos(sq)).manhattanLength() > 1)
            return false;
        ++drawn;
    }
    int standing = 0;
    // Squares index a grid 16 wide, so square 199 is column 7 of row 12; indices outside the
    // playing area are skipped.
    for (int sq = 0; sq < 256; ++sq)
        standing += Game::QiyoUtil::IN_BOARD(sq) && chess.Pos.squares[sq] > 0;
    return drawn == standing;
}

std::string TableJourney::DrawnBoard() {
    const Qiyo& chess = Chess();
    Game::QiyoPosition drawn;
    for (const auto& [sq, view] : chess.PieceMap) {
        if (!view)
            continue;
        const QPointF centre = view->position() + QPointF(view->width(), view->height()) / 2;
        const int at = chess.Board->PosToSq(float(centre.x()), float(centre.y()));
        // A second piece on an occupied square is reported too, instead of overwriting the first.
        if (!Game::QiyoUtil::IN_BOARD(at) || drawn.squares[at] != 0)
            return "a piece drawn off its point, at square " + std::to_string(at);
        drawn.AddPiece(at, view->pc, false);
    }
    const std::string fen = drawn.GenerateFen();
    return fen.substr(0, fen.find(' '));
}

std::vector<int> TableJourney::ClientMoves() {
    const std::vector<int>& played = Chess().Pos.mvList;
    // The first entry of `mvList` is not a move: a list of three entries yields two moves. The
    // list must not be empty here.
    return {played.begin() + 1, played.end()};
}

std::vector<int> TableJourney::ServerMoves() {
    return Game::DeskInfo(Ask("Desk.Resume").OptObject()).moveList.value_or(std::vector<int>());
}

int TableJourney::ServerScore(int player) {
    return Ask("User.GetUserInfo", JObject{{"id", player}})["nScore"].OptInt();
}

int TableJourney::Coins() {
    return GameClient::Client::Ins->Player->Me.Coin->Amount;
}

void TableJourney::WaitForOnlineResult() {
    WaitFor("OnlineGameOverDialog");
    WaitFor("restart");
    Advance(1.5);
    // Coins are read from the client's copy, so replies still on their way must arrive first.
    WaitUntil([] { return GameClient::Client::Ins->Network->Ws.IsIdle(); });
}

QString TableJourney::ScoreChangeShown(const QString& cell) {
    return Get<UI::GameOverPlayerItem>(cell)->property("scoreDetaLabel").value<Toolkit::Label*>()->Text();
}

void TableJourney::SitDown(const QString& opponent) {
    Choose("localGame");
    WaitFor("LocalSelectBoard");
    Choose(opponent);
    WaitFor("GameBoard");
    // If the computer has red, its opening move is already made when this returns.
    WaitForTurn();
}

int TableJourney::BestMove(int depth) {
    // The game's own engine searches the position on show; a copy leaves that and its counters alone.
    Game::QiyoPosition copy = Chess().Pos;
    Game::QiyoSearch search(copy, 16, {});
    return search.searchMain(depth, Qiyo::AiTimeLimit);
}

void TableJourney::PlayToTheEnd(const Play& play, int maxMoves) {
    for (int played = 0; Chess().State == Game::GameState::Playing; ++played) {
        // Checked before playing: with a limit of 100, the hundredth move may still end the game.
        // `play` must also wait for the reply, or the next search would run for the wrong side.
        if (played == maxMoves)
            throw std::runtime_error("The game is not over after " + std::to_string(maxMoves) + " moves");
        play(BestMove(playerDepth));
    }
}

} // namespace Testing

#pragma once

#include "client/core/ClientEvent.h"
#include "client/net/rpc/RPCRouter.h"
#include "engine/QiyoPosition.h"
#include "engine/QiyoSearch.h"
#include "game/model/GameInfo.h"
#include "game/model/GameResult.h"
#include "game/model/GameState.h"
#include "game/screens/QiyoBoard.h"
#include "game/screens/QiyoPiece.h"
#include "game/screens/QiyoPlayer.h"
#include "game/screens/QiyoRes.h"
#include "toolkit/Singleton.h"

#include <QPointer>
#include <QQmlComponent>

#include <deque>
#include <map>
#include <memory>
#include <optional>

namespace GameClient {
class StatEvent;
}

namespace Game {

/// The game controller of a board screen: it keeps the rules position, takes the player's presses, checks
/// and plays moves, has the players' views animate them, judges each result, runs the computer's turns and
/// takes moves back. Screens hear of it through its five events.
///
/// Its item lies over the board and shares the board's space, so the marks and dots it makes need no
/// conversion.
class Qiyo : public Toolkit::Node, public Singleton<Qiyo> {
    Q_OBJECT
    Q_PROPERTY(Game::QiyoRes* res MEMBER res REQUIRED)
    Q_PROPERTY(Game::QiyoBoard* board MEMBER Board REQUIRED)
    Q_PROPERTY(QQuickItem* pieceRoot MEMBER PieceRoot REQUIRED)
    Q_PROPERTY(QQuickItem* hintRoot MEMBER HintRoot REQUIRED)
    Q_PROPERTY(QQuickItem* capture1 MEMBER Capture1 REQUIRED)
    Q_PROPERTY(QQuickItem* capture2 MEMBER Capture2 REQUIRED)
    Q_PROPERTY(QQmlComponent* pieceTemplate MEMBER PieceTemplate REQUIRED)
    Q_PROPERTY(QQmlComponent* redPointTemplate MEMBER RedPointTemplate REQUIRED)
    Q_PROPERTY(QQmlComponent* markTemplate MEMBER MarkTemplate REQUIRED)
    Q_PROPERTY(QQmlComponent* hintTemplate MEMBER HintTemplate REQUIRED)
    Q_PROPERTY(QQmlComponent* placeHolderTemplate MEMBER PlaceHolderTemplate REQUIRED)
    Q_PROPERTY(bool isLie MEMBER isLie)

public:
    /// The search budget of each computer move, in milliseconds.
    static constexpr int AiTimeLimit = 10000;
    /// The ring around a piece that a move can take, in the board's units, where points are 80 apart.
    static constexpr double TargetSize = 100;

    /// The setup of the game on show; none until a screen sets it.
    static inline std::shared_ptr<Game::GameInfo> GameInfo;

    static inline const GameClient::ClientEvent EvtEnter;
    static inline const GameClient::ClientEvent EvtStart;
    static inline const GameClient::ClientEvent EvtMove;
    static inline const GameClient::ClientEvent EvtUndo;
    /// Online games give the score change of each side; local ones nothing.
    static inline const GameClient::ClientEventOf<QList<int>> EvtGameEnd;

    Qiyo();
    ~Qiyo() override;

    QiyoPlayer& MyPlayer() const { return *Players[GameInfo ? GameInfo->MySide : 0]; }
    QiyoPlayer* Winner() const { return WinSide == 0 || WinSide == 1 ? Players[WinSide].get() : nullptr; }
    int NowSide() const { return Pos.sdPlayer; }
    QiyoPlayer& NowPlayer() const { return *Players[NowSide()]; }
    int TotalMoves() const { return int(Pos.mvList.size()) - 1; }
    bool isVerticalPlacement() const;

    void StartGame(std::shared_ptr<Game::GameInfo> gameInfo, const std::optional<std::vector<int>>& mvList);
    void Restart(const std::optional<std::vector<int>>& mvList = std::nullopt);
    void FromFEN(const QString& fen, const std::optional<std::vector<int>>& mvList);
    void ResetToDefault(const std::optional<std::vector<int>>& mvList);
    void FlushBoard();
    void Clean();
    QiyoPiece* AddPiece(int sq, int pc);
    void MarkHint(int sq);
    /// Marks the last move of the position by the side that made it, or nothing before the first.
    void MarkLastMove();
    void OnPieceClick(QiyoPiece* piece);
    void OnBoardClick(QPointF scenePosition);
    /// Checks, plays and animates a move. `fromRemote` marks one that the other side of a desk has made.
    void AddMove(int srcSq, int dstSq, bool fromRemote);
    void PostMove(GameResult result);
    void GenerateAIMove(const std::function<void(int)>& cb);
    void NextMove();
    void UndoMove(int side);
    void UndoLastMove();
    /// Whether `UndoMove(side)` would take anything back now.
    bool CanUndo(int side) const;
    /// The remote's finger shows again after a move.
    void ResetFingerState();
    GameResult CheckResult();
    int CheckRep();

    // The server's "Game" calls at a desk. The table registers them while it shows one.
    void RegisterRoutes(Tessel::RPC::RPCRouter& router);
    void OnAddMove(const Tessel::RPC::RPCReq& req);
    void OnFinish(const Tessel::RPC::RPCReq& req);
    void OnRequestUndo(const Tessel::RPC::RPCReq& req);
    void OnRejectUndo(const Tessel::RPC::RPCReq& req);
    void OnUndo(const Tessel::RPC::RPCReq& req);
    void OnRequestDraw(const Tessel::RPC::RPCReq& req);
    void OnRejectDraw(const Tessel::RPC::RPCReq& req);
    void RequestAIMove(const Tessel::RPC::RPCReq& req);
    /// Asks the server for the desk and rebuilds the board from it: after a refused or lost move, and
    /// after the line came back.
    void ResumeDesk();

    /// Keeps `PieceMap` in step with a view that leaves `from` for `to`.
    void MovePieceView(QiyoPiece* view, int from, int to);
    /// A new item from one of the template's inline templates.
    QQuickItem* Make(QQmlComponent* component, QQuickItem* parent) const;

    QiyoRes* res = nullptr;
    QiyoBoard* Board = nullptr;
    QQuickItem* PieceRoot = nullptr;
    QQuickItem* HintRoot = nullptr;
    QQuickItem* Capture1 = nullptr;
    QQuickItem* Capture2 = nullptr;
    QQmlComponent* PieceTemplate = nullptr;
    QQmlComponent* RedPointTemplate = nullptr;
    QQmlComponent* MarkTemplate = nullptr;
    QQmlComponent* HintTemplate = nullptr;
    QQmlComponent* PlaceHolderTemplate = nullptr;
    bool isLie = false;

    QiyoPosition Pos;
    std::unique_ptr<QiyoSearch> Search;
    std::array<std::unique_ptr<QiyoPlayer>, 2> Players;
    std::map<int, QPointer<QiyoPiece>> PieceMap;
    bool Busy = false;
    GameState State = GameState::Prepare;
    GameResult Result = GameResult::None;
    int WinSide = -1;
    /// The player's coins after a game whose end the server said moved them (a stall's stake).
    std::optional<int> CoinsAfterGame;

private:
    void Awake() override;
    /// Whether the move can be played on the position, the king's safety included.
    bool IsPlayable(int mv);
    /// The trays turn with the screen.
    void FollowOrientation();
    /// The statistics of an offer from the other side: received, agreed to, refused.
    struct OfferEvents {
        const GameClient::StatEvent& received;
        const GameClient::StatEvent& agreed;
        const GameClient::StatEvent& refused;
    };
    /// Asks the player whether to take the other side's offer, and gives the server the answer.
    void AskAboutOffer(const QString& question, const QString& answerAction, const OfferEvents& events);
    /// Sends an own move of a desk to the server, and animates it once the server has taken it.
    void SendMove(int mv, GameResult result);
    /// Runs a server call now, or keeps it, in order, until the board can take it.
    void Apply(const Tessel::RPC::RPCReq& req, void (Qiyo::*handler)(const Tessel::RPC::RPCReq&));
    bool MustWait(void (Qiyo::*handler)(const Tessel::RPC::RPCReq&)) const;
    void RunHeld();
    void OnResumeFailed(const Tessel::RPC::RPCResp& resp);

    bool _wasLandscape = false;
    QSizeF _traySize;
    /// The server has ended the game: a move's motion that ends later leaves the result alone.
    bool _finishedByServer = false;
    /// The calls that came while the board could not take them.
    std::deque<std::pair<Tessel::RPC::RPCReq, void (Qiyo::*)(const Tessel::RPC::RPCReq&)>> _held;
    bool _runningHeld = false;
    /// A resumed desk is on its way to the board, behind a fade.
    bool _deskComing = false;
    /// Moves are being taken back, one after the other.
    bool _undoing = false;
    /// Resumes that the server refused in a row.
    int _resumeFailures = 0;
    /// The answer to the own move on its way; a board set up again no longer waits for it.
    Toolkit::Lifetime _moveReply;
    Toolkit::Lifetime _resume;
};

} // namespace Game

/*
 * Runs the board from set-up to result. A press on a piece selects it, a press on the board hands
 * the target square to AddMove, and the computer's and a record's moves arrive there too. AddMove
 * changes the rules position first and the view afterwards; PostMove follows once the motion is
 * done, records the result, starts the next clock and may ask the computer for a move. `Busy`
 * covers the time in between and holds off presses and take-backs, while `PieceMap` ties squares
 * to their views.
 */
#include "game/screens/Qiyo.h"

#include "client/core/ClientConfig.h"
#include "client/net/NetworkModule.h"
#include "engine/QiyoBook.h"
#include "framework/store/UResources.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "framework/ui/dialogs/CommonTip.h"
#include "framework/ui/fit/AdaptorManager.h"
#include "framework/ui/focus/FocusFinger.h"
#include "framework/ui/focus/FocusItem.h"
#include "game/model/Judge.h"
#include "game/screens/TempPieceItem.h"
#include "toolkit/FrameLoop.h"
#include "toolkit/Log.h"
#include "toolkit/Random.h"
#include "toolkit/Template.h"
#include "toolkit/Time.h"

namespace Game {

using namespace Toolkit;
using GameClient::Client;

static const QmlType<Qiyo> qmlType("Qiyo");

namespace {

const QString StartFen = "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w";

bool TVMode() {
    return Client::Ins && Client::Ins->Config->TVMode;
}

GameMode Mode() {
    return Qiyo::GameInfo ? Qiyo::GameInfo->Mode : GameMode::LocalPvp;
}

/// The book is read once for the process, when the first board needs it.
BookTable Book() {
    // A load that finds no book leaves the table empty, so the next board tries again.
    if (QiyoBook::BOOK_DAT().empty()) {
        if (const auto text = Tessel::Update::UResources::Load<TextAsset>("book_data"))
            QiyoBook::Init(text->Bytes.toStdString(),
                           [](const std::string& line) { Log::Error("{0}", QString::fromStdString(line)); });
    }
    return QiyoBook::BOOK_DAT();
}

} // namespace

Qiyo::Qiyo() : Singleton(this) {}

Qiyo::~Qiyo() = default;

void Qiyo::Awake() {
    SearchSources sources{Book(), [] { return Time::Now() * 1000; },
                          [](int bound) { return bound > 0 ? int(Random().bounded(bound)) : 0; }};
    Search = std::make_unique<QiyoSearch>(Pos, 16, std::move(sources));
    Players[0] = std::make_unique<QiyoPlayer>(0, Capture1);
    Players[1] = std::make_unique<QiyoPlayer>(1, Capture2);
    for (auto& player : Players)
        player->isLie = isLie;
    // Noted here so that the first frame sees no turn. `_traySize` still holds no valid size, so
    // the first frame with a real tray lays the trays out.
    _wasLandscape = isVerticalPlacement();
    EveryFrame({this, [this] { FollowOrientation(); }});
}

bool Qiyo::isVerticalPlacement() const {
    return Tessel::UI::AdaptorManager::Instance && Tessel::UI::AdaptorManager::Instance->IsLandscape() &&
           !isLie;
}

void Qiyo::FollowOrientation() {
    // The template turns the trays by its bindings, which may take their new shape a frame after the window.
    const bool landscape = isVerticalPlacement();
    const QSizeF traySize = Capture1 ? Capture1->size() : QSizeF();
    // Both exchanges run before the test, so both remembered values are up to date. Joined in one
    // condition, a turn would hide a new tray size until the next frame and cause a second layout.
    const bool turned = std::exchange(_wasLandscape, landscape) != landscape;
    const bool reshaped = std::exchange(_traySize, traySize) != traySize;
    if (!turned && !reshaped)
        return;
    for (auto& player : Players)
        player->LayoutTray();
}

QQuickItem* Qiyo::Make(QQmlComponent* component, QQuickItem* parent) const {
    return Template::Instantiate(*component, parent);
}

void Qiyo::StartGame(std::shared_ptr<Game::GameInfo> gameInfo,
                     const std::optional<std::vector<int>>& mvList) {
    GameInfo = std::move(gameInfo);
    const bool online = GameInfo->AtDesk();
    // A move list means a game already under way, which gets no opening effect.
    if (online && !mvList) {
        res->SpawnFx(res->fxStart, this);
        res->PlaySfx(res->sfxStart);
    }
    // The depths must be in place before Restart, since setting up the board ends in PostMove,
    // which may let the computer move at once.
    Players[0]->AiDepth = GameInfo->AiDepth0;
    Players[1]->AiDepth = GameInfo->AiDepth1;
    const bool blackBelow = GameInfo->MySide == 1;
    // The trays change places with the flipped board, and before Restart, whose replay puts taken
    // pieces into them.
    Players[0]->CaptureRoot = blackBelow ? Capture2 : Capture1;
    Players[1]->CaptureRoot = blackBelow ? Capture1 : Capture2;
    Board->Flip = blackBelow;
    Restart(mvList);
}

void Qiyo::Restart(const std::optional<std::vector<int>>& mvList) {
    if (GameInfo && GameInfo->Record && !GameInfo->Record->FEN.isEmpty())
        FromFEN(GameInfo->Record->FEN, mvList);
    else
        ResetToDefault(mvList);
}

void Qiyo::ResetToDefault(const std::optional<std::vector<int>>& mvList) {
    FromFEN(StartFen, mvList);
}

void Qiyo::FromFEN(const QString& fen, const std::optional<std::vector<int>>& mvList) {
    Busy = false;
    _undoing = false;
    Pos.ParseFen(fen.toStdString());
    if (!mvList || mvList->empty()) {
        FlushBoard();
        EvtStart.Trigger();
        return;
    }

    // Replays the moves, collecting the views of what each side took for its tray.
    std::array<QList<QiyoPiece*>, 2> taken;
    for (const int mv : *mvList) {
        // Two separate refusals: `legalMove` turns down a move the piece cannot make, `makeMove`
        // one that exposes its own king. Either way the moves before it stay played, and the board
        // shows the position they reached.
        if (!Pos.legalMove(mv)) {
            Log::Error("The move {0} of the list is not legal here; the replay stops", mv);
            break;
        }
        // The target square and the side to move are read before `makeMove` changes them both.
        const int captured = Pos.squares[QiyoUtil::DST(mv)];
        const int mover = Pos.sdPlayer;
        if (!Pos.makeMove(mv)) {
            Log::Error("The move {0} of the list leaves its king in check; the replay stops", mv);
            break;
        }
        if (captured > 0) {
            // The view hangs on this item and not on `PieceRoot`, whose children Clean destroys in
            // the FlushBoard below. It stays hidden until its tray takes it.
            auto* view = qobject_cast<QiyoPiece*>(Make(PieceTemplate, this));
            view->SetPiece(captured, 0);
            view->setVisible(false);
            taken[mover].append(view);
        }
    }
    // Comes before the trays are filled because it resets the players through Clean, and before
    // the last move is marked because the mark needs the new views.
    FlushBoard();
    for (int side = 0; side < 2; ++side) {
        for (QiyoPiece* view : taken[side]) {
            view->setVisible(true);
            Players[side]->CapturePieceDirect(view);
        }
    }
    MarkLastMove();
    EvtStart.Trigger();
}

void Qiyo::FlushBoard() {
    Clean();
    // Set after Clean, which puts the state back to Prepare, and before PostMove, which starts a
    // clock in the Playing state alone.
    State = GameState::Playing;
    for (int sq = 0; sq < 256; ++sq) {
        if (QiyoUtil::IN_BOARD(sq) && Pos.squares[sq] > 0)
            AddPiece(sq, Pos.squares[sq]);
    }
    // The fresh position is treated like one just moved into: `EvtMove` fires, a set-up that is
    // already mate ends here, and a computer to move begins.
    PostMove(CheckResult());
}

void Qiyo::Clean() {
    _moveReply.End();
    // A desk set up afresh has its own tries at being resumed.
    _resumeFailures = 0;
    _finishedByServer = false;
    CoinsAfterGame.reset();
    State = GameState::Prepare;
    Result = GameResult::None;
    WinSide = -1;
    MarkHint(0);
    if (TVMode() && TempPieceItem::Ins)
        TempPieceItem::Ins->Reset(this);
    for (QQuickItem* child : PieceRoot->childItems())
        Destroy(child);
    PieceMap.clear();
    if (Mode() != GameMode::DailyEndGameSnapShot) {
        for (auto& player : Players)
            player->Reset();
    }
}

QiyoPiece* Qiyo::AddPiece(int sq, int pc) {
    auto* view = qobject_cast<QiyoPiece*>(Make(PieceTemplate, PieceRoot));
    // `SqToPos` gives the centre of a point, so half the view's size is taken off to get its
    // corner.
    view->setPosition(Board->SqToPos(sq) - QPointF(view->width(), view->height()) / 2);
    view->SetPiece(pc, sq);
    PieceMap[sq] = view;
    const bool mine = GameInfo && view->Side() == GameInfo->MySide;
    if (GameInfo && GameInfo->FlipOpponent && !mine)
        view->Image->setRotation(180);

    // The remote can reach just the pieces its user may move: both sides in a local game for two,
    // otherwise the user's own, and none while a record is viewed.
    if (TVMode() && Mode() != GameMode::ViewRecord && (Mode() == GameMode::LocalPvp || mine)) {
        // On the piece itself, so that the remote's confirm reaches the piece's own click.
        auto* focus = Component::AddTo<Tessel::Focus::FocusItem>(view);
        focus->AngleWeight = 5;
        focus->DisWeight = 95;
        focus->ForceFirstFocus = sq == 103;
        // The preference lasts until the piece has had the focus once; AddMove gives it to the
        // piece that moved last.
        focus->OnGetFocus = {focus, [focus] { focus->ForceFirstFocus = false; }};
        view->focusItem = focus;
    }
    if (view->Type() == 0 && (view->Side() == 0 || view->Side() == 1))
        Players[view->Side()]->King = view;
    view->setVisible(true);
    return view;
}

void Qiyo::MarkLastMove() {
    for (auto& player : Players)
        player->HideMark();
    // The history opens with an entry that is no move, so a count of 0 means there is nothing to
    // mark.
    if (TotalMoves() < 1)
        return;
    const int mv = Pos.mvList.back();
    const auto found = PieceMap.find(QiyoUtil::DST(mv));
    // The turn has already passed on, so the last move belongs to the opponent of the side to
    // move.
    if (mv != 0 && found != PieceMap.end() && found->second)
        NowPlayer().Opponent().MarkMove(found->second, QiyoUtil::SRC(mv));
}

void Qiyo::MovePieceView(QiyoPiece* view, int from, int to) {
    const auto found = PieceMap.find(from);
    // The entry goes only if it is still this view's, as another view may have been entered on
    // `from` meanwhile. The assignment below replaces the entry of a piece taken on `to`.
    if (found != PieceMap.end() && found->second == view)
        PieceMap.erase(found);
    PieceMap[to] = view;
}

void Qiyo::MarkHint(int sq) {
    // The old dots go first in any case, so a square of 0 serves as a plain clear.
    for (QQuickItem* dot : HintRoot->childItems())
        Destroy(dot);
    if (sq <= 0)
        return;
    // The stand-in for a piece taken earlier lies among the pieces, where the remote would prefer it to the
    // dot on its square.
    if (TempPieceItem::Ins)
        TempPieceItem::Ins->GiveWay();
    if (!GameInfo::ShowHint())
        return;
    const QColor colour = NowSide() == 0 ? QColor(0xB2, 0x3A, 0x26) : QColor(0x2B, 0x21, 0x18);
    // A piece that can be taken gets a ring around it, which a dot on its face would not be beside it.
    const std::optional<Sprite> target =
        Tessel::Update::UResources::Load<Atlas>("GameMark").value_or(Atlas()).GetSprite("target");
    for (const int mv : Pos.GeneratePieceMove(sq)) {
        const int dst = QiyoUtil::DST(mv);
        QQuickItem* dot = Make(HintTemplate, HintRoot);
        dot->setObjectName("dot" + QString::number(dst));
        auto* image = qobject_cast<Toolkit::Image*>(dot);
        if (image && target && Pos.squares[dst] > 0) {
            image->SetSprite(*target);
            dot->setSize({TargetSize, TargetSize});
        }
        // Placed after the size is settled, because the ring is centred by its own width and
        // height.
        dot->setPosition(Board->SqToPos(dst) - QPointF(dot->width(), dot->height()) / 2);
        if (image)
            image->SetTint(colour);
    }
}

void Qiyo::OnPieceClick(QiyoPiece* piece) {
    // The player to move is asked, not the owner of the pressed piece. A depth other than 0 means
    // the computer has the turn, and a second press on the selected piece changes nothing.
    QiyoPlayer& player = NowPlayer();
    // Presses wait for the motion of the last move, so that no two moves are drawn over each other.
    if (Busy || player.AiDepth != 0 || player.IsOver || player.CurSelected == piece)
        return;
    res->PlaySfx(res->sfxClick);
    player.MarkSelect(piece);
    MarkHint(piece->sq);
}

void Qiyo::OnBoardClick(QPointF scenePosition) {
    if (State != GameState::Playing || Busy || !NowPlayer().CurSelected)
        return;
    // The selection stays, so the same press works once the login is back.
    if (GameInfo && GameInfo->AtDesk() && !Client::Ins->Network->IsLogin()) {
        UI::CommonTip::Show(LocalizedUtil::t(LString::QIYO_ON_BOARD_CLICK));
        return;
    }
    const int dst = Board->WorldPosToSq(float(scenePosition.x()), float(scenePosition.y()));
    AddMove(NowPlayer().CurSelected->sq, dst, false);
}

void Qiyo::AddMove(int srcSq, int dstSq, bool fromRemote) {
    // Scheduled ahead of the checks, so the finger comes back after a refused move as well.
    if (TVMode())
        Delay(0.25, {this, [this] { ResetFingerState(); }});
    if (dstSq < 0 || dstSq > 255 || !QiyoUtil::IN_BOARD(dstSq))
        return;
    // Taken before `makeMove`, after which NowPlayer is the other side.
    QiyoPlayer& mover = NowPlayer();
    mover.Opponent().HideMark();
    const int mv = QiyoUtil::MOVE(srcSq, dstSq);
    if (!Pos.legalMove(mv))
        return;
    if (!Pos.makeMove(mv)) {
        Log::Info("无法走棋");
        // The move would leave the mover's own king in check; the position stays as it was and the
        // mover is shown the check.
        mover.OnCheck();
        return;
    }
    MarkHint(0);
    const auto found = PieceMap.find(srcSq);
    QiyoPiece* view = found != PieceMap.end() ? found->second.data() : nullptr;
    if (TVMode() && view && view->focusItem)
        view->focusItem->ForceFirstFocus = true;
    // Judged now, while the new move is the last in the history, and carried along to PostMove.
    const GameResult result = CheckResult();
    Busy = true;
    // The position already holds the move here, but the view stays put until the server has taken
    // it.
    if (GameInfo && GameInfo->AtDesk() && !fromRemote) {
        SendMove(mv, result);
        return;
    }
    if (!view) {
        // With no view there is no motion whose end would release the board, so it is released
        // here.
        Busy = false;
        PostMove(result);
        return;
    }
    mover.MovePiece(view, dstSq, {this, [this, result] {
                                      Busy = false;
                                      PostMove(result);
                                  }});
}

void Qiyo::PostMove(GameResult result) {
    EvtMove.Trigger();
    if (_finishedByServer)
        return;
    // The move is already in the position, so the side to move now is the one that has to answer
    // it.
    QiyoPlayer& mover = NowPlayer().Opponent();
    mover.CurSelected = nullptr;
    Result = result;
    // At a desk the server ends the game, once: the position only says what it will say.
    const bool atDesk = GameInfo && GameInfo->AtDesk();
    if (result == GameResult::Draw) {
        if (atDesk)
            return;
        State = GameState::End;
        WinSide = -1;
        EvtGameEnd.Trigger({});
        return;
    }
    if (result == GameResult::Mate) {
        State = GameState::End;
        // The side to move has no move left, so the win goes to the one who moved last.
        WinSide = mover.Side;
        NowPlayer().OnMate();
        if (!atDesk)
            EvtGameEnd.Trigger({});
        return;
    }
    if (Pos.inCheck())
        NowPlayer().OnCheck();
    if (State == GameState::Playing)
        NowPlayer().Timer.TurnStart();
    // The computer's move goes through AddMove and comes back here after its motion, so two
    // computer players keep each other going until a result returns earlier.
    if (NowPlayer().AiDepth > 0)
        GenerateAIMove([this](int mv) { AddMove(QiyoUtil::SRC(mv), QiyoUtil::DST(mv), false); });
}

void Qiyo::GenerateAIMove(const std::function<void(int)>& cb) {
    std::optional<int> move;
    if (GameInfo && GameInfo->Record)
        move = GameInfo->Record->NextMove(Pos);
    // A record's move that cannot be played here would leave the computer without a move for ever.
    if (move && !IsPlayable(*move)) {
        Log::Error("The record's move {0} cannot be played here; the computer searches instead", *move);
        move.reset();
    }
    // The search runs within this call, and `cb` is called before the function returns.
    cb(move ? *move : Search->searchMain(NowPlayer().AiDepth, AiTimeLimit));
}

void Qiyo::ResetFingerState() {
    if (FocusFinger::Ins)
        FocusFinger::Ins->setVisible(true);
}

bool Qiyo::IsPlayable(int mv) {
    // The move is tried on the real position, since only `makeMove` tells whether the king stays
    // covered; a move that went through is taken back at once.
    if (!Pos.legalMove(mv) || !Pos.makeMove(mv))
        return false;
    Pos.UndoMakeMove();
    return true;
}

bool Qiyo::CanUndo(int side) const {
    if (Busy || (side != 0 && side != 1))
        return false;
    // The side to move takes back the opponent's reply as well, so it needs two plies.
    return TotalMoves() >= (side == NowSide() ? 2 : 1);
}

void Qiyo::NextMove() {
    if (Busy || !GameInfo || !GameInfo->Record)
        return;
    // Gives nothing at the record's end or once the game has left it, and the board then stays as
    // it is.
    if (const std::optional<int> move = GameInfo->Record->NextMove(Pos))
        AddMove(QiyoUtil::SRC(*move), QiyoUtil::DST(*move), false);
}

void Qiyo::UndoLastMove() {
    // The last move was made by the side that is not to move.
    UndoMove(1 - NowSide());
}

void Qiyo::UndoMove(int side) {
    // The dots belong to the present position, and they go even when the take-back is then
    // refused.
    MarkHint(0);
    if (!CanUndo(side))
        return;
    QiyoPlayer& player = *Players[side];
    QiyoPlayer& other = player.Opponent();
    Busy = true;
    _undoing = true;
    // Runs after the last ply has been taken back. Until then `Busy` keeps presses out, and a
    // finished game returns to Playing here.
    const Callback<> finish{this, [this] {
                                Busy = false;
                                _undoing = false;
                                State = GameState::Playing;
                                // The take-back's own marks point at the move that is gone.
                                MarkLastMove();
                                EvtUndo.Trigger();
                            }};
    // One ply goes back, so the turn changes hands: the other side's clock stops and this side's
    // starts again.
    if (side != NowSide()) {
        other.Timer.TurnEnd(true);
        player.Timer.TurnStart();
        player.UndoMove(finish);
        return;
    }
    // Two plies go back, newest first, the second starting when the first has finished. The same
    // side is to move afterwards, so its clock is left alone.
    other.UndoMove({this, [&player, finish] { player.UndoMove(finish); }});
}

GameResult Qiyo::CheckResult() {
    return Game::CheckResult(Pos, Mode());
}

int Qiyo::CheckRep() {
    return Game::CheckRep(Pos, Mode());
}

} // namespace Game

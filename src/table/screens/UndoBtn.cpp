/*
 * Takes back a move by the rules of the game's mode. At a desk a click sends a request to the
 * other side; two players on one device undo at once and for free; the other modes pay with a card
 * through SpendCard. Game events drive refresh, which enables the button only when there is a move
 * to take back, and the end of a game may disable it.
 */
#include "table/screens/UndoBtn.h"

#include "client/core/ClientConfig.h"
#include "client/net/NetworkModule.h"
#include "framework/text/LString.h"
#include "framework/ui/dialogs/CommonDialog.h"
#include "framework/ui/dialogs/CommonTip.h"
#include "framework/ui/widgets/VelaGrey.h"
#include "game/screens/Qiyo.h"
#include "social/model/BagModule.h"
#include "table/screens/GameBoard.h"
#include "table/screens/SpendCard.h"

namespace UI {

using namespace GameClient;
using Game::GameMode;
using Game::Qiyo;

static const Toolkit::QmlType<UndoBtn> qmlType("UndoBtn");

namespace {

// Without a game the mode counts as LocalPvp, the mode in which no card is spent.
GameMode Mode() {
    return Qiyo::GameInfo ? Qiyo::GameInfo->Mode : GameMode::LocalPvp;
}

bool AtDesk() {
    return Mode() == GameMode::OnlinePvp || Mode() == GameMode::StallGame;
}

ItemInfo* UndoCards() {
    return Client::Ins->Bag->AcquireItemInfo(ItemType::BackCard);
}

} // namespace

void UndoBtn::Awake() {
    Button()->onClick.Add({this, [this] { onClick(); }});
    for (const GameClient::ClientEvent* event : {&Qiyo::EvtStart, &Qiyo::EvtMove, &Qiyo::EvtUndo})
        event->Register({this, [this] { refresh(); }});
    Qiyo::EvtEnter.Register({this, [this] { onEnter(); }});
    Qiyo::EvtGameEnd.Register({this, [this](const QList<int>&) { onGameEnd(); }});
}

// Needs a live Qiyo::Ins, so refresh tests for one before it calls this. On a shared device the
// target is the player to move; elsewhere forMe chooses between the player and the opponent.
Game::QiyoPlayer& UndoBtn::Target() const {
    if (Mode() == GameMode::LocalPvp)
        return Qiyo::Ins->NowPlayer();
    return forMe ? Qiyo::Ins->MyPlayer() : Qiyo::Ins->MyPlayer().Opponent();
}

void UndoBtn::onEnter() {
    redPoint->setVisible(Mode() != GameMode::OnlinePvp);
}

void UndoBtn::refresh() {
    if (!Qiyo::Ins)
        return;
    switch (Mode()) {
    case GameMode::LocalAi:
    case GameMode::LocalEndGame: {
        const ItemInfo* cards = UndoCards();
        // The badge shows how many cards are left, and 0 when the bag has no entry for them.
        redPoint->SetText(cards ? cards->Amount : 0);
        // Lack of cards does not disable the button, since a click then offers one for coins.
        VelaGrey::SetBtnDisableGrey(Button(), Target().Step() > 0);
        break;
    }
    case GameMode::LocalPvp:
        redPoint->setVisible(false);
        VelaGrey::SetBtnDisableGrey(Button(), Qiyo::Ins->TotalMoves() > 0);
        break;
    case GameMode::OnlinePvp:
    case GameMode::StallGame:
        // The server takes back only the move of a player who has made one.
        redPoint->setVisible(false);
        VelaGrey::SetBtnDisableGrey(Button(),
                                    Qiyo::Ins->State == Game::GameState::Playing && Target().Step() > 0);
        break;
    default:
        redPoint->setVisible(false);
        break;
    }
}

void UndoBtn::onGameEnd() {
    const Qiyo& chess = *Qiyo::Ins;
    // A solved puzzle is final, but a lost one is not: unless time ran out, the button stays as
    // refresh left it and the losing move can still be taken back.
    const bool wonPuzzle = Mode() == GameMode::LocalEndGame && chess.Winner() == &chess.MyPlayer();
    // A desk's game that is over has nothing left to take back.
    if (chess.Result == Game::GameResult::Timeout || wonPuzzle || AtDesk())
        VelaGrey::SetBtnDisableGrey(Button(), false);
}

void UndoBtn::onClick() {
    Qiyo& chess = *Qiyo::Ins;
    // Clicks are dropped while the board is busy, in every mode.
    if (chess.Busy)
        return;
    if (AtDesk()) {
        if (GameBoard::Ins)
            GameBoard::Ins->DelayShowMenuBox(false);
        // The other side is asked; the take-back comes from the server once they agree.
        CommonDialog::Confirm(LocalizedUtil::t(LString::MakeSure_undoGame),
                              {this, [] {
                                   // The request belongs to the client rather than to the button,
                                   // so its tip can appear even if the button has gone by then.
                                   Client::Ins->Network->Req(
                                       "Game.RequestUndo", std::nullopt,
                                       {Client::Ins, [](const RPCResp& resp) {
                                            if (resp.Success())
                                                CommonTip::Show(LocalizedUtil::t(LString::UNDO_BTN_ON_CLICK));
                                        }});
                               }});
        return;
    }
    if (Mode() == GameMode::LocalPvp) {
        chess.UndoLastMove();
        return;
    }
    // Nothing is spent on a take-back that would find no move of the target's.
    if (!chess.CanUndo(Target().Side))
        return;

    // Fixed at the click, so the take-back made after the dialogs applies to the side that CanUndo
    // was asked about.
    const int side = Target().Side;
    SpendCard(
        this, ItemType::BackCard, LString::UNDO_BTN_ON_CLICK_1, [] { return true; },
        [this, side] {
            // The game may have closed while the card was being bought or used.
            if (Qiyo::Ins)
                Qiyo::Ins->UndoMove(side);
            // Brings the badge to the new number of cards.
            refresh();
        });
}

} // namespace UI

// The controller's side of a desk: its own moves go to the server first, and the server's calls move the
// board, end the game, take moves back and ask the engine for a robot's move.

#include "client/core/Client.h"
#include "client/core/ModMenu.h"
#include "client/net/NetworkModule.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "framework/ui/dialogs/Black.h"
#include "framework/ui/dialogs/CommonDialog.h"
#include "framework/ui/dialogs/CommonTip.h"
#include "game/screens/Qiyo.h"
#include "online/screens/OnlineSelectBoard.h"
#include "platform/analytics/StatEvent.h"
#include "table/screens/GameBoard.h"
#include "toolkit/FrameLoop.h"
#include "toolkit/Log.h"

#include <stdexcept>

namespace Game {

using namespace Toolkit;
using GameClient::Client;
using GameClient::StatEvent;
using Tessel::RPC::RPCReq;
using Tessel::RPC::RPCResp;
using UI::GameBoard;

namespace {

/// Resumes that the server refuses are tried again this often, and no more.
constexpr int ResumeTries = 5;
constexpr double ResumeRetrySeconds = 2;

JObject ModeParam() {
    const GameBoard* table = GameBoard::Ins;
    return {{"模式", table && table->deskInfo ? ToString(table->deskInfo->mode) : QString()}};
}

int RequiredSide(const JObject& param) {
    const int side = RPCReq::RequiredInt(param, "side");
    if (side != 0 && side != 1)
        throw std::invalid_argument("\"side\" is neither 0 nor 1");
    return side;
}

/// A list of integers, or none when the array is missing or holds anything else.
std::optional<QList<int>> IntList(const JToken& token) {
    const std::optional<JArray> array = token.GetArray();
    if (!array)
        return std::nullopt;
    QList<int> list;
    for (int i = 0; i < array->Count(); ++i) {
        const std::optional<int> value = (*array)[i].GetInt();
        if (!value)
            return std::nullopt;
        list.append(*value);
    }
    return list;
}

void ShowWaiting(bool show) {
    if (!GameBoard::Ins)
        return;
    if (show)
        GameBoard::Ins->ShowWaiting();
    else
        GameBoard::Ins->HideWaiting();
}

} // namespace

void Qiyo::RegisterRoutes(Tessel::RPC::RPCRouter& router) {
    using Handler = void (Qiyo::*)(const RPCReq&);
    const std::pair<const char*, Handler> routes[] = {
        {"OnAddMove", &Qiyo::OnAddMove},
        {"OnFinish", &Qiyo::OnFinish},
        {"OnRequestUndo", &Qiyo::OnRequestUndo},
        {"OnRejectUndo", &Qiyo::OnRejectUndo},
        {"OnUndo", &Qiyo::OnUndo},
        {"OnRequestDraw", &Qiyo::OnRequestDraw},
        {"OnRejectDraw", &Qiyo::OnRejectDraw},
        {"RequestAIMove", &Qiyo::RequestAIMove},
    };
    for (const auto& [name, handler] : routes)
        router.Register("Game", name, {this, [this, handler](const RPCReq& req) { Apply(req, handler); }});
    // Calls kept back while a move was in motion go on as soon as the board is still.
    EvtMove.Register({this, [this] { RunHeld(); }});
    EvtUndo.Register({this, [this] { RunHeld(); }});
}

bool Qiyo::MustWait(void (Qiyo::*handler)(const RPCReq&)) const {
    // A take-back needs a still board, and whatever follows one waits until it has taken all its moves back;
    // everything waits for a resumed desk, which is newer than what the board shows.
    return _deskComing || (Busy && (_undoing || handler == &Qiyo::OnUndo));
}

void Qiyo::Apply(const RPCReq& req, void (Qiyo::*handler)(const RPCReq&)) {
    if (!_held.empty() || MustWait(handler)) {
        _held.emplace_back(req, handler);
        return;
    }
    (this->*handler)(req);
}

void Qiyo::RunHeld() {
    if (_runningHeld)
        return;
    _runningHeld = true;
    while (!_held.empty() && !MustWait(_held.front().second)) {
        const auto [req, handler] = _held.front();
        _held.pop_front();
        try {
            (this->*handler)(req);
        } catch (const std::exception& error) {
            Log::Error("RPC处理发生异常 {0}: {1}", req.Action, QString::fromUtf8(error.what()));
        }
    }
    _runningHeld = false;
}

void Qiyo::SendMove(int mv, GameResult result) {
    ShowWaiting(true);
    QiyoPlayer& mover = NowPlayer().Opponent();
    _moveReply.End();
    const JObject param{{"mv", mv}, {"result", int(result)}, {"v", 2}};
    Client::Ins->Network->Req("Game.AddMove", param,
                              {_moveReply,
                               [this, &mover, mv, result](const RPCResp& resp) {
                                   ShowWaiting(false);
                                   if (resp.IsNetErr) {
                                       // A line that is still open lost only the answer; a closed one resumes
                                       // when it is back.
                                       if (Client::Ins->Network->IsLogin())
                                           ResumeDesk();
                                       return;
                                   }
                                   if (!resp.Success()) {
                                       ResumeDesk();
                                       return;
                                   }
                                   // The server's total already holds this move, so the motion must not book
                                   // it again.
                                   if (const std::optional<int> used =
                                           resp.Ret.OptObject()["timeUsed"].GetInt();
                                       used && *used >= 0)
                                       mover.Timer.Set(*used, 0);
                                   const auto found = PieceMap.find(QiyoUtil::SRC(mv));
                                   QiyoPiece* view = found != PieceMap.end() ? found->second.data() : nullptr;
                                   if (!view) {
                                       Busy = false;
                                       PostMove(result);
                                       return;
                                   }
                                   mover.MovePiece(view, QiyoUtil::DST(mv), {_moveReply, [this, result] {
                                                                                 Busy = false;
                                                                                 PostMove(result);
                                                                             }});
                               }},
                              {.block = false});
}

void Qiyo::ResumeDesk() {
    _resume.End();
    Client::Ins->Network->Req(
        "Desk.Resume", std::nullopt,
        {_resume, [this](const RPCResp& resp) {
             std::optional<DeskInfo> desk;
             if (resp.Success()) {
                 try {
                     desk.emplace(resp.Ret.AsObject());
                 } catch (const std::exception& error) {
                     Log::Error("The resumed desk cannot be read: {0}", QString::fromUtf8(error.what()));
                 }
             }
             if (!desk || !desk->myPlayer) {
                 OnResumeFailed(resp);
                 return;
             }
             _resumeFailures = 0;
             _deskComing = true;
             UI::Black::FadeOutIn(
                 0.6, {_resume, [this, desk = *desk] {
                           _deskComing = false;
                           GameBoard* table = GameBoard::Ins;
                           if (table && desk.state == GameState::Playing) {
                               table->RefreshOnline(desk);
                           } else if (table && desk.state == GameState::End && State == GameState::Playing) {
                               // Its end never reached this table, which has nothing
                               // left to show.
                               UI::CommonTip::Show(LocalizedUtil::t(LString::GAME_BOARD_ENDED_AWAY));
                               UI::OnlineSelectBoard::BackToLobby();
                               return;
                           } else if (table) {
                               table->RefreshDialog(table->gameInfo, desk, std::nullopt);
                           }
                           RunHeld();
                       }});
         }});
}

void Qiyo::OnResumeFailed(const RPCResp& resp) {
    // A closed line resumes with the login that follows. An answer that never came on an open line, or a
    // refusal, is asked again, so that the board is never left holding a move that it does not show.
    if (resp.IsNetErr && !Client::Ins->Network->IsLogin())
        return;
    if (++_resumeFailures < ResumeTries) {
        Delay(ResumeRetrySeconds, {_resume, [this] { ResumeDesk(); }});
        return;
    }
    // The server keeps saying that this player has no desk: there is no game left to show.
    _resumeFailures = 0;
    UI::CommonTip::Show(LocalizedUtil::t(LString::GAME_BOARD_ENDED_AWAY));
    UI::OnlineSelectBoard::BackToLobby();
}

void Qiyo::OnAddMove(const RPCReq& req) {
    const JObject param = req.Param.value_or(JObject());
    const int mv = RPCReq::RequiredInt(param, "mv");
    const int timeUsed = RPCReq::RequiredInt(param, "timeUsed");
    if (mv < 0 || mv > 0xFFFF || timeUsed < 0)
        throw std::invalid_argument("\"mv\" or \"timeUsed\" is out of range");
    NowPlayer().Timer.Set(timeUsed, 0);
    AddMove(QiyoUtil::SRC(mv), QiyoUtil::DST(mv), true);
}

void Qiyo::OnFinish(const RPCReq& req) {
    const JObject param = req.Param.value_or(JObject());
    const int result = RPCReq::RequiredInt(param, "result");
    const int winner = param["winner"].IsNone() ? -1 : RPCReq::RequiredInt(param, "winner");
    if (result < int(GameResult::None) || result > int(GameResult::Leave))
        throw std::invalid_argument("\"result\" is no result");
    if (winner < -1 || winner > 1)
        throw std::invalid_argument("\"winner\" is no side");
    State = GameState::End;
    Result = GameResult(result);
    WinSide = winner;
    _finishedByServer = true;
    for (auto& player : Players)
        player->Timer.Set(player->Timer.TotalTimeUsed, 0);
    // A stall game's stake has moved on the server with the result; this is what the player holds now.
    const std::optional<int> coins = param["coin"].GetInt();
    CoinsAfterGame = coins && *coins >= 0 ? coins : std::nullopt;
    // The result dialog reads each side's change by its index, and takes a side the list lacks as 0.
    const std::optional<QList<int>> scoreChange = IntList(param["scoreChange"]);
    if (!scoreChange) {
        Log::Error("The game has ended without a usable \"scoreChange\"");
        return;
    }
    EvtGameEnd.Trigger(*scoreChange);
}

void Qiyo::OnRequestUndo(const RPCReq&) {
    AskAboutOffer(LString::QIYO_ON_REQUEST_UNDO, "Game.ConfirmUndo",
                  {StatEvent::联机对战_收到悔棋, StatEvent::联机对战_同意悔棋, StatEvent::联机对战_拒绝悔棋});
}

void Qiyo::OnRequestDraw(const RPCReq&) {
    AskAboutOffer(LString::QIYO_ON_REQUEST_DRAW, "Game.ConfirmDraw",
                  {StatEvent::联机对战_收到和棋, StatEvent::联机对战_同意和棋, StatEvent::联机对战_拒绝和棋});
}

void Qiyo::AskAboutOffer(const QString& question, const QString& answerAction, const OfferEvents& events) {
    events.received.Trigger(ModeParam());
    const auto answer = [answerAction, events](bool agree) {
        Client::Ins->Network->Req(answerAction, {{"agree", agree}}, {}, {.block = false});
        (agree ? events.agreed : events.refused).Trigger(ModeParam());
    };
    UI::CommonDialog::Confirm(LocalizedUtil::t(question), LocalizedUtil::t(LString::QIYO_ON_REQUEST_UNDO_1),
                              LocalizedUtil::t(LString::QIYO_ON_REQUEST_UNDO_2),
                              {this, [answer] { answer(true); }}, {this, [answer] { answer(false); }}, true);
}

void Qiyo::OnRejectUndo(const RPCReq&) {
    UI::CommonTip::Show(LocalizedUtil::t(LString::QIYO_ON_REJECT_UNDO));
}

void Qiyo::OnRejectDraw(const RPCReq&) {
    UI::CommonTip::Show(LocalizedUtil::t(LString::QIYO_ON_REJECT_DRAW));
}

void Qiyo::OnUndo(const RPCReq& req) {
    UndoMove(RequiredSide(req.Param.value_or(JObject())));
}

void Qiyo::RequestAIMove(const RPCReq& req) {
    const JObject param = req.Param.value_or(JObject());
    const int side = RequiredSide(param);
    // A depth below 1 searches nothing and finds only the book's move, if there is one.
    const int depth = RPCReq::RequiredInt(param, "depth");
    if (side != NowSide()) {
        req.RetError(LocalizedUtil::t(LString::QIYO_REQUESTAI_MOVE));
        return;
    }
    const int mv = Search->searchMain(depth, AiTimeLimit);
    // The search gives 0 when the side to move has no move at all.
    if (mv == 0 || !Pos.legalMove(mv) || !Pos.makeMove(mv)) {
        req.RetError(LocalizedUtil::t(LString::QIYO_REQUESTAI_MOVE));
        return;
    }
    const GameResult result = CheckResult();
    const bool oneSidedCheck = result == GameResult::None && CheckRep() == 1;
    Pos.UndoMakeMove();
    if (oneSidedCheck)
        req.RetSuccess(JObject{{"mv", mv}, {"rep", true}});
    else
        req.RetSuccess(JObject{{"mv", mv}, {"result", int(result)}});
}

} // namespace Game

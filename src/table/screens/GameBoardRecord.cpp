// The table as a replay of a stored game: the switch from a finished desk, and the record's buttons.

#include "client/core/ModMenu.h"
#include "client/net/NetworkModule.h"
#include "framework/text/LString.h"
#include "framework/ui/dialogs/CommonTip.h"
#include "game/screens/Qiyo.h"
#include "platform/analytics/StatEvent.h"
#include "table/screens/GameBoard.h"
#include "table/screens/ShowByMode.h"

namespace UI {

using namespace GameClient;
using Game::GameMode;
using Tessel::RPC::RPCResp;
using Toolkit::SetActive;

void GameBoard::ViewRecord(std::shared_ptr<Game::GameInfo> gameInfo) {
    ModMenu::Ins->BackTo(Group);
    // The desk is over for this table: a late push of it must not reach the replay.
    RemoveRoutes();
    for (ShowByMode* part : Toolkit::GetComponentsInChildren<ShowByMode>(this))
        part->ShowViewRecord();
    Game::Qiyo::GameInfo = gameInfo;
    RefreshDialog(std::move(gameInfo), std::nullopt, std::nullopt);
}

void GameBoard::RefreshCollectBtn() {
    const bool replay = gameInfo && gameInfo->Mode == GameMode::ViewRecord;
    const bool collected = replay && gameInfo->Collect.value_or(false);
    SetActive(unCollectNode, replay && collected);
    SetActive(collectNode, replay && !collected);
}

namespace {

/// Sends a request about the replay's record; `done` runs only when the server has agreed, with the setup
/// that was shown when it was asked.
void AskAboutRecord(GameBoard* table, const QString& action, std::function<void(Game::GameInfo&)> done) {
    const std::shared_ptr<Game::GameInfo> info = table->gameInfo;
    if (!info || !info->Record)
        return;
    Client::Ins->Network->Req(action, JObject{{"id", info->Record->RecordID}},
                              {table, [info, done = std::move(done)](const RPCResp& resp) {
                                   if (resp.Success())
                                       done(*info);
                               }});
}

} // namespace

void GameBoard::OnCollectClick() {
    AskAboutRecord(this, "Record.Collect", [this](Game::GameInfo& info) {
        StatEvent::复盘_收藏.Trigger();
        CommonTip::Show(LocalizedUtil::t(LString::GAME_BOARD_ON_COLLECT_CLICK));
        info.Collect = true;
        RefreshCollectBtn();
    });
}

void GameBoard::OnUnCollectClick() {
    AskAboutRecord(this, "Record.CancelCollect", [this](Game::GameInfo& info) {
        StatEvent::复盘_取消收藏.Trigger();
        CommonTip::Show(LocalizedUtil::t(LString::GAME_BOARD_ON_UN_COLLECT_CLICK));
        info.Collect = false;
        RefreshCollectBtn();
    });
}

void GameBoard::OnRecordShareClick() {
    AskAboutRecord(this, "Record.Share", [](Game::GameInfo&) {
        StatEvent::复盘_棋谱墙分享.Trigger();
        CommonTip::Show(LocalizedUtil::t(LString::GAME_BOARD_ON_RECORD_SHARE_CLICK));
    });
}

} // namespace UI

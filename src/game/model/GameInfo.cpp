/*
 * Builds the setup for each kind of game. Every factory starts from the private constructor, which
 * sets the mode and the signed-in player, then changes only the fields in which its kind differs
 * from the class defaults. The settings store is read for who moves first and for the hint.
 */
#include "game/model/GameInfo.h"

#include "client/core/Client.h"
#include "client/core/Defines.h"
#include "framework/store/PrefstoreAES.h"
#include "social/model/PlayerModule.h"
#include "stall/model/StallDeskInfo.h"

namespace Game {

using GameClient::Client;
using GameClient::PlayerInfo;
using Tessel::Security::PrefstoreAES;
namespace Defines = GameClient::Defines;

namespace {

/// The depth at which the computer defends a puzzle.
constexpr int EndGameAiDepth = 5;

// A mode without a preset gives none, which means a game without a clock.
std::optional<TimeOption> Preset(OnlineGameMode mode) {
    const auto found = TimeOption::presets.find(mode);
    return found == TimeOption::presets.end() ? std::nullopt : std::optional(found->second);
}

} // namespace

GameInfo::GameInfo(GameMode mode) : Mode(mode) {
    // Nobody has signed in before the client has started.
    if (Client::Ins && Client::Ins->Player)
        MyPlayer = Client::Ins->Player->Me;
}

std::shared_ptr<GameInfo> GameInfo::LocalAi(int aiDepth, const PlayerInfo& oppPlayer) {
    // The constructor is private, so std::make_shared could not reach it.
    std::shared_ptr<GameInfo> info(new GameInfo(GameMode::LocalAi));
    const bool aiFirst = PrefstoreAES::GetBool(Defines::SettingAiFirst, false);
    // Side and depths must change together. For a depth of 5 with the computer first, MySide is 1,
    // AiDepth0 is 5 and AiDepth1 is 0, so the person's side keeps depth 0.
    info->MySide = aiFirst ? 1 : 0;
    info->AiDepth0 = aiFirst ? aiDepth : 0;
    info->AiDepth1 = aiFirst ? 0 : aiDepth;
    info->OppPlayer = oppPlayer;
    return info;
}

std::shared_ptr<GameInfo> GameInfo::LocalPvp() {
    std::shared_ptr<GameInfo> info(new GameInfo(GameMode::LocalPvp));
    // Both depths stay 0, which leaves both sides to people.
    info->FlipOpponent = true;
    return info;
}

std::shared_ptr<GameInfo> GameInfo::LocalEndGame(std::shared_ptr<QiyoRecord> level, bool fromShare) {
    std::shared_ptr<GameInfo> info(new GameInfo(GameMode::LocalEndGame));
    // Only black gets a depth: the player keeps the default side, red.
    info->AiDepth1 = EndGameAiDepth;
    info->Record = std::move(level);
    info->FromShare = fromShare;
    return info;
}

std::shared_ptr<GameInfo> GameInfo::DailyEndGame(std::shared_ptr<QiyoRecord> level, bool fromShare) {
    std::shared_ptr<GameInfo> info(new GameInfo(GameMode::DailyEndGame));
    info->AiDepth1 = EndGameAiDepth;
    info->Record = std::move(level);
    info->FromShare = fromShare;
    return info;
}

std::shared_ptr<GameInfo> GameInfo::OnlinePvp(OnlineGameMode mode) {
    std::shared_ptr<GameInfo> info(new GameInfo(GameMode::OnlinePvp));
    info->_timeOption = Preset(mode);
    info->AutoReady = mode == OnlineGameMode::Rank;
    return info;
}

std::shared_ptr<GameInfo> GameInfo::StallGame(std::shared_ptr<GameClient::StallDeskInfo> desk) {
    std::shared_ptr<GameInfo> info(new GameInfo(GameMode::StallGame));
    // Has to come before the move below, which leaves desk empty. A null desk is accepted and
    // gives a game without a clock until SetTimeOption sets one.
    if (desk)
        info->_timeOption = desk->TimeOption;
    info->StallDeskInfo = std::move(desk);
    return info;
}

std::optional<TimeOption> GameInfo::TimeOption() const {
    // The desk's rule wins, so SetTimeOption has no visible effect while a stall desk is set.
    if (StallDeskInfo)
        return StallDeskInfo->TimeOption;
    return _timeOption;
}

std::shared_ptr<GameInfo> GameInfo::OnlineBattle() {
    std::shared_ptr<GameInfo> info(new GameInfo(GameMode::OnlinePvp));
    info->_timeOption = Preset(OnlineGameMode::Friend);
    info->AutoReady = true;
    return info;
}

std::shared_ptr<GameInfo> GameInfo::ViewRecord(std::shared_ptr<QiyoRecord> record, const PlayerInfo& myPlayer,
                                               const PlayerInfo& oppPlayer, bool collect) {
    std::shared_ptr<GameInfo> info(new GameInfo(GameMode::ViewRecord));
    // Neither a person nor the engine may move here, hence -1 for both sides.
    info->AiDepth0 = -1;
    info->AiDepth1 = -1;
    // Replaces the signed-in player set by the constructor, who need not have played the recorded
    // game.
    info->MyPlayer = myPlayer;
    info->OppPlayer = oppPlayer;
    info->Record = std::move(record);
    info->Collect = collect;
    return info;
}

std::shared_ptr<GameInfo> GameInfo::EndGameSnapshot() {
    return std::shared_ptr<GameInfo>(new GameInfo(GameMode::DailyEndGameSnapShot));
}

bool GameInfo::ShowHint() {
    // Read from the store at each call, not kept in the game; hints are on until a setting says
    // otherwise.
    return PrefstoreAES::GetBool(Defines::SettingShowHint, true);
}

} // namespace Game

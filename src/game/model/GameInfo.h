#pragma once

#include "game/model/GameMode.h"
#include "game/model/QiyoRecord.h"
#include "game/model/TimeOption.h"
#include "social/model/PlayerInfo.h"

#include <memory>
#include <optional>

namespace GameClient {
class StallDeskInfo;
}

namespace Game {

/// The setup of one game, shared by the screen that shows it and the controller that plays it. Each is
/// made by one of the factories, with the signed-in player at the bottom.
class GameInfo {
public:
    /// A computer opponent searching `aiDepth` plies; it takes red when the player has asked it to
    /// move first.
    static std::shared_ptr<GameInfo> LocalAi(int aiDepth, const GameClient::PlayerInfo& oppPlayer);
    /// Two people at one device, facing each other.
    static std::shared_ptr<GameInfo> LocalPvp();
    /// A puzzle level: the level's position against the computer, which defends by the level's line.
    static std::shared_ptr<GameInfo> LocalEndGame(std::shared_ptr<QiyoRecord> level, bool fromShare);
    /// The day's puzzle: the record's position against the computer.
    static std::shared_ptr<GameInfo> DailyEndGame(std::shared_ptr<QiyoRecord> level, bool fromShare);
    /// A desk of the online lobby, with the mode's time control. A mode without one has no clock.
    static std::shared_ptr<GameInfo> OnlinePvp(OnlineGameMode mode);
    /// A game between friends.
    static std::shared_ptr<GameInfo> OnlineBattle();
    /// A desk of a stall, which carries its own time rule.
    static std::shared_ptr<GameInfo> StallGame(std::shared_ptr<GameClient::StallDeskInfo> desk);
    /// A stored game played back; both sides' moves come from the record.
    static std::shared_ptr<GameInfo> ViewRecord(std::shared_ptr<QiyoRecord> record,
                                                const GameClient::PlayerInfo& myPlayer,
                                                const GameClient::PlayerInfo& oppPlayer, bool collect);
    /// A position shown without players.
    static std::shared_ptr<GameInfo> EndGameSnapshot();

    /// Whether the legal destinations of a chosen piece are shown. Stored by the settings.
    static bool ShowHint();

    /// The time control, none for a game without a clock. A stall desk's is its rule as it stands now.
    std::optional<Game::TimeOption> TimeOption() const;
    void SetTimeOption(std::optional<Game::TimeOption> option) { _timeOption = option; }

    GameMode Mode = GameMode::LocalAi;
    /// The side at the bottom of the board: 0 red, 1 black.
    int MySide = 0;
    // For each side, red first: the engine's depth when above 0, a person here at 0, and moves from
    // outside (the server, a record) at -1.
    int AiDepth0 = 0;
    int AiDepth1 = 0;
    /// The far side's pieces are turned towards the player across the table.
    bool FlipOpponent = false;
    /// Shown at the bottom.
    GameClient::PlayerInfo MyPlayer;
    /// Shown at the top.
    std::optional<GameClient::PlayerInfo> OppPlayer;
    /// The start position and the prescribed moves.
    std::shared_ptr<QiyoRecord> Record;
    /// The players do not ready themselves.
    bool AutoReady = false;
    /// The puzzle was opened from a share.
    bool FromShare = false;
    /// Whether a replayed record is in the player's collection; only a replay knows.
    std::optional<bool> Collect;
    /// The stall desk of a stall game.
    std::shared_ptr<GameClient::StallDeskInfo> StallDeskInfo;

    /// A game at a server desk: the online modes and the stalls.
    bool AtDesk() const { return Mode == GameMode::OnlinePvp || Mode == GameMode::StallGame; }

private:
    explicit GameInfo(GameMode mode);

    std::optional<Game::TimeOption> _timeOption;
};

} // namespace Game

/*
 * Checks the plain data a game starts from: the settings that the GameInfo factories produce for
 * each kind of game, the prompts a QiyoRecord gives from its move list, and the DeskInfo read from
 * JSON. The tests build a value and compare its fields, without a window or a connection. LocalAi
 * and ShowHint read switches from PrefstoreAES at the moment of the call, so in their tests the
 * order of storing and calling matters. The desk tests share one full JSON object and alter copies
 * of it.
 */
#include "engine/Moves.h"
#include "framework/store/PrefstoreAES.h"
#include "game/model/DeskInfo.h"
#include "game/model/GameInfo.h"
#include "support/Test.h"

using namespace Game;
using GameClient::PlayerInfo;
using Tessel::Data::Json::JInvalidTypeException;
using Tessel::Security::PrefstoreAES;

namespace {

class SetupTest : public Testing::Test {};

TEST_F(SetupTest, TheComputerTakesRedWhenAskedToMoveFirst) {
    PlayerInfo opponent;
    opponent.Name = "Computer";
    // This call must come before the first SetBool, because it shows the default with nothing
    // stored: the player has side 0 and the depth of 3 goes to side 1. A depth of 0 marks the side
    // the computer does not play.
    const auto never = GameInfo::LocalAi(3, opponent);
    EXPECT_EQ(std::tuple(never->MySide, never->AiDepth0, never->AiDepth1), std::tuple(0, 0, 3));
    EXPECT_EQ(never->OppPlayer->Name, "Computer");

    PrefstoreAES::SetBool("AiFirst", true);
    const auto first = GameInfo::LocalAi(3, opponent);
    EXPECT_EQ(std::tuple(first->MySide, first->AiDepth0, first->AiDepth1), std::tuple(1, 3, 0));

    // A stored false has to act like a missing switch, not merely like one that exists.
    PrefstoreAES::SetBool("AiFirst", false);
    EXPECT_EQ(GameInfo::LocalAi(3, opponent)->AiDepth1, 3);
}

TEST_F(SetupTest, EachKindOfGameHasItsSides) {
    const auto record = std::make_shared<QiyoRecord>("", Moves("79-67"), GameResult::Mate, 0);
    PlayerInfo me, other;
    me.ID = 1;
    other.ID = 2;
    const struct {
        std::shared_ptr<GameInfo> info;
        GameMode mode;
        int aiDepth0, aiDepth1;
        std::optional<TimeOption> timeOption;
        bool flipOpponent, autoReady;
    } cases[] = {
        {GameInfo::LocalPvp(), GameMode::LocalPvp, 0, 0, std::nullopt, true, false},
        {GameInfo::DailyEndGame(record, true), GameMode::DailyEndGame, 0, 5, std::nullopt, false, false},
        {GameInfo::OnlinePvp(OnlineGameMode::Rank), GameMode::OnlinePvp, 0, 0, TimeOption(1200, 90, 30, 0),
         false, true},
        {GameInfo::OnlinePvp(OnlineGameMode::Normal5), GameMode::OnlinePvp, 0, 0, TimeOption(300, 30, 30, 0),
         false, false},
        {GameInfo::OnlinePvp(OnlineGameMode::StallGame), GameMode::OnlinePvp, 0, 0, std::nullopt, false,
         false},
        {GameInfo::OnlinePvp(OnlineGameMode{0}), GameMode::OnlinePvp, 0, 0, std::nullopt, false, false},
        {GameInfo::OnlineBattle(), GameMode::OnlinePvp, 0, 0, TimeOption(1200, 90, 30, 0), false, true},
        {GameInfo::ViewRecord(record, me, other, true), GameMode::ViewRecord, -1, -1, std::nullopt, false,
         false},
        {GameInfo::EndGameSnapshot(), GameMode::DailyEndGameSnapShot, 0, 0, std::nullopt, false, false},
    };
    // The rows have no names, so a failure reports its index.
    for (size_t row = 0; row < std::size(cases); ++row) {
        const auto& [info, mode, aiDepth0, aiDepth1, timeOption, flipOpponent, autoReady] = cases[row];
        EXPECT_EQ(info->Mode, mode) << row;
        EXPECT_EQ(info->MySide, 0) << row;
        EXPECT_EQ(std::pair(info->AiDepth0, info->AiDepth1), std::pair(aiDepth0, aiDepth1)) << row;
        // Compares optionals: a game without a time option must give nullopt, not a TimeOption of
        // zeros.
        EXPECT_EQ(info->TimeOption(), timeOption) << row;
        EXPECT_EQ(info->FlipOpponent, flipOpponent) << row;
        EXPECT_EQ(info->AutoReady, autoReady) << row;
        EXPECT_EQ(info->Collect.has_value(), mode == GameMode::ViewRecord) << row;
        EXPECT_EQ(info->Record != nullptr, mode == GameMode::DailyEndGame || mode == GameMode::ViewRecord)
            << row;
    }

    // The table above does not look at the players. Their IDs differ here, so swapped seats would
    // show.
    const auto replay = GameInfo::ViewRecord(record, me, other, true);
    EXPECT_EQ(std::pair(replay->MyPlayer.ID, replay->OppPlayer->ID), std::pair(1, 2));
    EXPECT_TRUE(GameInfo::DailyEndGame(record, true)->FromShare);
    EXPECT_FALSE(GameInfo::DailyEndGame(record, false)->FromShare);
}

TEST_F(SetupTest, HintsAreShownUntilTheyAreSwitchedOff) {
    EXPECT_TRUE(GameInfo::ShowHint());
    PrefstoreAES::SetBool("ShowHint", false);
    EXPECT_FALSE(GameInfo::ShowHint());
}

TEST(RecordTest, ARecordPromptsItsMovesWhileTheGameFollowsIt) {
    QiyoRecord record("", Moves(KNIGHTS_OUT_AND_BACK), GameResult::Draw, -1);
    QiyoPosition pos(QiyoDef::START_FEN);
    // NextMove gets nothing but the position, so the move has to be made on it before the next
    // prompt can be asked for.
    for (int mv : *record.MoveList) {
        ASSERT_EQ(record.NextMove(pos), mv);
        pos.makeMove(mv);
    }
    // The two methods part ways at the end of the record: the game has followed it so far, yet
    // there is no further move to prompt.
    EXPECT_EQ(record.NextMove(pos), std::nullopt) << "all played";
    EXPECT_TRUE(record.CheckInMove(pos));
    Play(pos, "19-27");
    EXPECT_FALSE(record.CheckInMove(pos)) << "past its end";

    // Takes the same object back to the start. The record answers 79-67 with 70-62, so 10-22
    // leaves it at the second move.
    pos.ParseFen(QiyoDef::START_FEN);
    Play(pos, "79-67 10-22");
    EXPECT_FALSE(record.CheckInMove(pos));
    EXPECT_EQ(record.NextMove(pos), std::nullopt) << "left the record";
    // The record keeps no memory of having been left: undoing the stray move is enough to bring
    // the prompt back.
    pos.UndoMakeMove();
    EXPECT_EQ(record.NextMove(pos), Moves("70-62")[0]) << "back on it";
}

TEST(RecordTest, ARecordWithoutMovesPromptsNothingAndAllowsAnything) {
    // The move list is nullopt here, so there is nothing a game could depart from and CheckInMove
    // accepts any move.
    QiyoRecord record("", std::nullopt, GameResult::None, -1);
    QiyoPosition pos(QiyoDef::START_FEN);
    Play(pos, "79-67");
    EXPECT_TRUE(record.CheckInMove(pos));
    EXPECT_EQ(record.NextMove(pos), std::nullopt);
}

// The values of result, winner and recordID differ from their defaults None, -1 and 0, so a field
// that was not read would show. The opponent has only an id, which leaves the rest of that seat to
// its defaults.
const JObject FullDesk = JObject::OptParse(R"({"id":12,"state":2,"mode":3,"watcher":4,
    "myPlayer":{"id":7,"name":"Lan","side":1,"ready":true,"online":true,"robot":false,"score":20,"coin":300,
                "timeUsed":61,"stepUsed":2500},
    "oppPlayer":{"id":8},"moveList":[12345,4660],"result":1,"winner":0,"recordID":99})");

TEST(DeskTest, ADeskIsReadWithItsSeats) {
    const DeskInfo desk(FullDesk);
    EXPECT_EQ(desk.id, 12);
    // The JSON carries the enumerators' own numbers: 2 is Playing, 3 is Normal10 and result 1 is
    // Mate.
    EXPECT_EQ(desk.state, GameState::Playing);
    EXPECT_EQ(desk.mode, OnlineGameMode::Normal10);
    EXPECT_EQ(desk.watcher, 4);
    EXPECT_EQ(desk.moveList, (std::vector{12345, 4660}));
    EXPECT_EQ(std::tuple(desk.result, desk.winner, desk.recordID), std::tuple(GameResult::Mate, 0, 99));

    const DeskPlayerInfo& me = desk.myPlayer.value();
    EXPECT_EQ(std::tuple(me.ID, me.Name, me.Side, me.Ready, me.Online, me.Robot),
              std::tuple(7, QString("Lan"), 1, true, true, false));
    EXPECT_EQ(std::tuple(me.Score, me.Coin, me.TimeUsed, me.StepUsed), std::tuple(20, 300, 61, 2500));

    const DeskPlayerInfo& opponent = desk.oppPlayer.value();
    // A seat read from JSON without "online" is offline, whereas a DeskPlayerInfo made without
    // JSON starts online.
    EXPECT_EQ(std::tuple(opponent.ID, opponent.Side, opponent.Ready, opponent.Online, opponent.Robot),
              std::tuple(8, 0, false, false, false));
    EXPECT_EQ(std::tuple(opponent.Score, opponent.Coin, opponent.TimeUsed, opponent.StepUsed),
              std::tuple(0, 0, 0, 0));
}

TEST(DeskTest, WhatIsOptionalTakesItsDefault) {
    JObject desk = FullDesk.Copy();
    for (const char* key : {"result", "winner", "recordID", "oppPlayer"})
        desk.Remove(key);
    // Null and a value of the wrong type count as absent here, just like a key that was removed.
    desk["myPlayer"] = nullptr;
    desk["moveList"] = "12345";
    const DeskInfo read(desk);
    EXPECT_EQ(std::tuple(read.result, read.winner, read.recordID), std::tuple(GameResult::None, -1, 0));
    EXPECT_FALSE(read.myPlayer);
    EXPECT_FALSE(read.oppPlayer);
    EXPECT_FALSE(read.moveList);

    // Nothing is converted: the number 1 does not become true, and a text or an array in place of
    // a number gives 0.
    const DeskPlayerInfo odd(JObject{{"id", 3}, {"side", "black"}, {"ready", 1}, {"timeUsed", JArray{}}});
    EXPECT_EQ(std::tuple(odd.Side, odd.Ready, odd.TimeUsed), std::tuple(0, false, 0));

    const DeskPlayerInfo empty;
    EXPECT_EQ(std::tuple(empty.ID, empty.Online, empty.TimeUsed, empty.StepUsed),
              std::tuple(0, true, 5, 1500));
}

TEST(DeskTest, ADeskWithoutItsNumbersIsRefused) {
    for (const char* key : {"id", "state", "mode", "watcher"}) {
        JObject missing = FullDesk.Copy();
        // These four have no default, so a missing key throws, and so does the text "2", although
        // it could be parsed as a number.
        missing.Remove(key);
        EXPECT_THROW(DeskInfo{missing}, JInvalidTypeException) << key;
        JObject text = FullDesk.Copy();
        text[key] = "2";
        EXPECT_THROW(DeskInfo{text}, JInvalidTypeException) << key;
    }
    JObject moves = FullDesk.Copy();
    // One wrong element refuses the whole desk, while a moveList that is no array at all merely
    // reads as none.
    moves["moveList"] = JArray{12345, "4660"};
    EXPECT_THROW(DeskInfo{moves}, JInvalidTypeException);
}

TEST(DeskTest, AnUnknownModeOrStateIsKeptAsItsNumber) {
    JObject desk = FullDesk.Copy();
    // The numbers are cast without a range check, so code that switches over these enums must
    // expect values without an enumerator. ToString then falls back to the digits, and OnlinePvp
    // to a game without a time option.
    desk["state"] = 9;
    desk["mode"] = 42;
    desk["result"] = -3;
    const DeskInfo read(desk);
    EXPECT_EQ(static_cast<int>(read.state), 9);
    EXPECT_EQ(static_cast<int>(read.result), -3);
    EXPECT_EQ(ToString(read.mode), "42");
    EXPECT_EQ(ToString(OnlineGameMode::Normal10), "Normal10");
    EXPECT_EQ(GameInfo::OnlinePvp(read.mode)->TimeOption(), std::nullopt);
}

} // namespace

/*
 * Tests the actions a logged-in player can call on the game connection: items, purchases, daily
 * gifts, names, puzzle progress and compensation. Each test starts with a fresh visitor, me, sends
 * actions through it and checks the answer or the refusal. Stock and Sql set up states in the
 * database that would take long to reach by play, and moving now forward stands in for waiting.
 * The expected prices and starting amounts come from the same tables that the client reads, so
 * server and client cannot drift apart unnoticed.
 */
#include "server/Operator.h"
#include "server/ServerTest.h"
#include "server/base/Files.h"
#include "server/base/Messages.h"

using namespace Server;

namespace {

class ActionsTest : public ServerTest {
protected:
    /// The tables as a client has them.
    static JArray Table(const QString& name) {
        return JToken::Parse(ReadFile(XQ_ASSETS "/zh/Data.json"))[name].AsArray();
    }

    // Returns the amount the server settled on, which may be lower than the total reported.
    int ReportCoins(int total) {
        return me->Ask("Item.SetAmount", {{"id", Coin}, {"amount", total}})["amount"].AsInt();
    }
    // Sets the amount instead of adding to it, and writes behind the server's back. The tests rely
    // on the next action seeing the new row, so a bag cached in the server's memory would break
    // them.
    void Stock(int item, int amount) {
        Sql(QString("REPLACE INTO bag VALUES (%1, %2, %3)")
                .arg(me->Login["id"].AsInt())
                .arg(item)
                .arg(amount));
    }
    JToken Profile() { return me->Ask("User.GetUserInfo", {{"id", me->Login["id"]}}); }
    // Reconnecting returns the player's state as a login does, which lets a test read fields that
    // the profile leaves out, such as rewardCoin.
    JToken LogInAgain() { return me->Ask("User.Reconnect", me->ReconnectParams()); }
    /// What the gifts of once a day answer: each empty, or the refusal.
    QStringList ClaimDailyGifts() {
        // A braced list is evaluated from left to right, so the turn reward is always claimed
        // before the VIP gift. A successful claim uses up the day's gift, so calling this twice
        // gives different answers.
        return {me->ErrorOf("User.GetTurnReward"), me->ErrorOf("Business.BuyVipPay", {{"id", 1}})};
    }
    const QStringList granted{"", ""};
    const QStringList taken{Messages::DailyLimit.En, Messages::DailyLimit.En};

    std::unique_ptr<GameClient> me = Visitor();
};

TEST_F(ActionsTest, ANewPlayerCanAffordToPlay) {
    std::map<QString, int> first;
    // Some values are lists separated by commas, of which only the first number counts here. A key
    // missing from the table makes at() throw below and fails the test.
    for (const JToken row : Table("MiscConfig"))
        first[row["Key"].AsString()] = row["Value"].AsString().section(',', 0, 0).toInt();

    const int coins = me->Amount(Coin);
    // After paying for one ranked game, the player must still have enough to enter the ordinary
    // mode.
    EXPECT_GE(coins - first.at("RankModeCost"),
              std::max(first.at("ModeEnterCost"), first.at("ModeEnterCostMin")));
    EXPECT_LE(coins, first.at("ModeEnterCostMax"));
    EXPECT_GT(me->Amount(UndoCard), 1);
    EXPECT_GT(me->Amount(HintCard), 1);
    EXPECT_EQ(me->Amount(RenameCard), 1);
}

TEST_F(ActionsTest, ReportedCoinsAreBelievedWithinBounds) {
    EXPECT_EQ(ReportCoins(2100), 2100);
    EXPECT_EQ(ReportCoins(0), 0);
    // One report can add at most 10,000 coins, counted here from the 0 reported just before.
    EXPECT_EQ(ReportCoins(1'000'000), 10'000);
    for (int report = 0; report < 12; ++report)
        ReportCoins(1'000'000);
    // A day's reports can add 100,000 in all. The first one, from 2,000 to 2,100, used up 100 of
    // that, and the drop to 0 gave nothing back, so the balance stops at 99,900.
    EXPECT_EQ(me->Amount(Coin), 100'000 - 100);

    // The clock starts at noon, so this is the last second of the day and the allowance is still
    // spent. One second later it is renewed, and the missing 100 coins are accepted.
    now += Day / 2 - 1;
    EXPECT_EQ(ReportCoins(100'000), 100'000 - 100);
    now += 1;
    EXPECT_EQ(ReportCoins(100'000), 100'000);

    Stock(Coin, 99'999'990);
    // The bag holds at most 99,999,999 of an item. A report is cut to that limit, while a purchase
    // that would pass it is refused.
    EXPECT_EQ(ReportCoins(std::numeric_limits<int>::max()), 99'999'999);
    EXPECT_EQ(me->ErrorOf("Business.Buy", {{"OrderID", 2}}), Messages::BagFull.En);
    // Negative, fractional and text amounts are refused, as is 2 to the power of 32, which would
    // pass for 0 if it were cut to 32 bits.
    for (const JToken amount : JArray{-1, 0.5, "7", qint64{1} << 32})
        EXPECT_EQ(me->ErrorOf("Item.SetAmount", {{"id", Coin}, {"amount", amount}}), Messages::BadRequest.En);
}

TEST_F(ActionsTest, OtherAmountsAreNeverTakenFromTheClient) {
    for (const int item : {Bamboo, UndoCard, ResetCard, BoardSkin}) {
        const int held = me->Amount(item);
        // The reply is no error but the amount really held, which corrects the client.
        EXPECT_EQ(me->Ask("Item.SetAmount", {{"id", item}, {"amount", 999}})["amount"].AsInt(), held);
    }
    EXPECT_EQ(me->ErrorOf("Item.SetAmount", {{"id", 999}, {"amount", 1}}), Messages::BadRequest.En);
}

TEST_F(ActionsTest, OldCoinsAreMergedOnceAndOldCardsNever) {
    const auto merge = [&](int coins) {
        const JArray counters{JObject{{"id", Coin}, {"amount", coins}},
                              JObject{{"id", HintCard}, {"amount", 70}}};
        return me->Ask("User.MergeLocalItem", {{"param", counters}});
    };
    // Merging nothing leaves the bag as it was and does not use up the one merge, as the next line
    // still gets its coins.
    EXPECT_THAT(merge(0), IsJson(me->Login["bag"].ToString()));
    // At most 10,000 old coins are added to the 2,000 of a new player. The later 300 change
    // nothing, and the 70 cards sent along are ignored each time.
    EXPECT_EQ(merge(std::numeric_limits<int>::max()).Get("1.amount").AsInt(), 12'000);
    EXPECT_EQ(merge(300).Get("1.amount").AsInt(), 12'000);
    EXPECT_EQ(me->Amount(HintCard), 5);
}

TEST_F(ActionsTest, AnOldNicknameIsTakenOnceAndOnlyWhenItIsAName) {
    const QString given = me->Login["name"].AsString();
    // The third name is 17 characters long, just as it says. A refused name must not use up the
    // one chance, which the next merge needs.
    for (const QString name : {"", "   ", "seventeen letters", "tab\there"})
        EXPECT_EQ(me->ErrorOf("User.MergeLocalName", {{"name", name}}), Messages::BadNickname.En)
            << name.toStdString();
    EXPECT_EQ(me->Ask("User.GetUserInfo", {{"id", me->Login["id"]}})["name"].AsString(), given);

    EXPECT_EQ(me->Ask("User.MergeLocalName", {{"name", " 老棋手 "}})["name"].AsString(), "老棋手");
    // A second merge is not refused; it answers with the name already kept.
    EXPECT_EQ(me->Ask("User.MergeLocalName", {{"name", "Another"}})["name"].AsString(), "老棋手");
    EXPECT_EQ(me->Amount(RenameCard), 1) << "the old name costs no card";
    const auto other = Visitor("device-b");
    EXPECT_EQ(other->Ask("User.MergeLocalName", {{"name", "Another"}})["name"].AsString(), "Another");
}

TEST_F(ActionsTest, AnActionOnlyEverTouchesWhoAsks) {
    const auto other = Visitor("device-b");
    // Taken with the same action as the comparison at the end, so that the two answers have the
    // same shape.
    const JToken before = other->Ask("User.Reconnect", other->ReconnectParams());
    const JToken id = other->Login["id"];

    // Each call carries the other player's id in fields where a careless handler might look for
    // the player to change.
    me->Ask("Item.SetAmount", {{"id", Coin}, {"amount", 0}, {"uid", id}});
    me->Ask("Item.UseChangeName", {{"name", "Mallory"}, {"id", id}, {"uid", id}});
    me->Ask("Item.UseUndo", {{"amount", 1}, {"id", id}});
    me->Ask("User.UploadEndGame", {{"info", JObject{{"1", 9}}}, {"id", id}});
    me->Ask("User.UploadLocal", {{"local", "x|y"}, {"id", id}});

    EXPECT_THAT(other->Ask("User.Reconnect", other->ReconnectParams()), IsJson(before.ToString()));
}

TEST_F(ActionsTest, AProfileIsPublicAndTellsWhoIsOnline) {
    const auto other = Visitor("device-b");
    const JObject query{{"id", other->Login["id"]}};
    const JObject profile = me->Ask("User.GetUserInfo", query).AsObject();

    EXPECT_EQ(profile.Keys().join(' '),
              "id name avatar rScore nScore sScore win lose draw escape rankIndex endGame fans status friend "
              "follow desk");
    EXPECT_EQ(profile["name"].AsString(), other->Login["name"].AsString());
    EXPECT_TRUE(profile["status"].AsBool());
    other->Socket.abort();
    // The server learns of the broken connection only after a while, so the status is polled.
    WaitUntil([&] { return !me->Ask("User.GetUserInfo", query)["status"].AsBool(); });
    EXPECT_EQ(me->ErrorOf("User.GetUserInfo", {{"id", 5}}), Messages::NoSuchPlayer.En);
}

TEST_F(ActionsTest, CardsRunOut) {
    for (const char* action : {"Item.UseUndo", "Item.UseTipCard"}) {
        // A new player has 5 of each card: one use leaves 4, asking for 5 is then refused without
        // taking any, and 4 more leave 0. A negative amount must be refused, since subtracting it
        // would add cards.
        EXPECT_THAT(me->Ask(action, {{"amount", 1}}), IsJson(R"({"amount":4})"));
        EXPECT_EQ(me->ErrorOf(action, {{"amount", -3}}), Messages::BadRequest.En);
        EXPECT_EQ(me->ErrorOf(action, {{"amount", 5}}), Messages::NotEnoughCards.En);
        EXPECT_THAT(me->Ask(action, {{"amount", 4}}), IsJson(R"({"amount":0})"));
    }
}

TEST_F(ActionsTest, ARenameCardIsSpentOnlyOnAGoodName) {
    // The last two names hide a right-to-left override and a zero-width space, which could
    // disguise a name or leave it looking empty.
    for (const char* name : {"", "   ", "seventeen letters", "two\nlines", "\u202eright to left", "\u200b"})
        EXPECT_EQ(me->ErrorOf("Item.UseChangeName", {{"name", name}}), Messages::BadNickname.En) << name;
    EXPECT_EQ(me->ErrorOf("Item.UseChangeName", {{"name", me->Login["name"]}}), Messages::SameNickname.En);

    // The name is trimmed before it is stored, and the only card is spent. The refusals above cost
    // nothing, or this call would fail.
    EXPECT_THAT(me->Ask("Item.UseChangeName", {{"name", " Kỳ thủ 象 "}}),
                IsJson(R"({"amount":0,"name":"Kỳ thủ 象"})"));
    EXPECT_EQ(me->ErrorOf("Item.UseChangeName", {{"name", "Again"}}), Messages::NotEnoughCards.En);
    EXPECT_EQ(Profile()["name"].AsString(), "Kỳ thủ 象");
}

TEST_F(ActionsTest, AResetCardClearsResultsButNotScores) {
    Sql("UPDATE player SET wins = 3, losses = 2, draws = 1, escapes = 1, rank_score = 80");
    // Without a card the call must fail before it clears anything, which the next line checks by
    // the wins.
    EXPECT_EQ(me->ErrorOf("Item.UseResetGame", {{"id", ResetCard}}), Messages::NotEnoughCards.En);
    EXPECT_EQ(Profile()["win"].AsInt(), 3);

    Stock(ResetCard, 1);
    EXPECT_THAT(me->Ask("Item.UseResetGame", {{"id", ResetCard}}), IsJson(R"({"amount":0})"));
    const JToken profile = Profile();
    for (const char* count : {"win", "lose", "draw", "escape"})
        EXPECT_EQ(profile[count].AsInt(), 0) << count;
    EXPECT_EQ(profile["rScore"].AsInt(), 80);
}

TEST_F(ActionsTest, OnlyAnOwnedSkinCanBeUsed) {
    Sql("UPDATE skin_in_use SET item = 202 WHERE item_type = 201");
    // The answer maps each kind of skin to the one in use. Type 201 was set to 202 by hand, so a
    // change back to 201 is visible.
    EXPECT_THAT(me->Ask("Item.UseSkin", {{"id", 201}}), IsJson(R"({"101":101,"201":201,"301":301})"));

    // The row stays in the bag with an amount of 0, so owning a skin must depend on the amount and
    // not on the row.
    Stock(PieceSkin, 0);
    for (const int item : {301, 302, 1})
        EXPECT_EQ(me->ErrorOf("Item.UseSkin", {{"id", item}}), Messages::SkinNotOwned.En) << item;
}

TEST_F(ActionsTest, EveryOfferCostsWhatTheShopShows) {
    for (const JToken row : Table("Shop")) {
        SCOPED_TRACE(row.ToString().toStdString());
        const int currency = row["CurrencyID"].AsInt();
        const int item = row["ItemID"].AsInt();
        // A negative price in the table counts as free.
        const int price = std::max(row["CurrencyAmount"].AsInt(), 0);
        // The forged price and amount must be ignored; only OrderID may decide what is bought and
        // for how much.
        const JObject order{{"OrderID", row["OrderID"]}, {"CurrencyAmount", 0}, {"ItemAmount", 999}};
        // Starting from none makes the amount after the purchase equal to the amount sold, and
        // keeps a skin from being refused as already owned.
        Stock(item, 0);
        // Skins of the seasons and of VIP come with those, whatever a client holds of that "currency".
        if (currency == 7 || currency == 8) {
            Stock(currency, 1);
            EXPECT_EQ(me->ErrorOf("Business.Buy", order), Messages::NotForSale.En);
            continue;
        }
        if (price > 0) {
            // One unit short of the price must fail, and the exact price below must pass and leave
            // 0.
            Stock(currency, price - 1);
            EXPECT_THAT(me->ErrorOf("Business.Buy", order), Mentions("Not enough"));
        }

        Stock(currency, price);
        const JToken reply = me->Ask("Business.Buy", order);
        const JObject bought{{"id", item}, {"amount", row["ItemAmount"]}};
        // Where an offer pays out in its own currency, both parts of the reply show the same entry
        // after the purchase.
        const JObject left = item == currency ? bought : JObject{{"id", currency}, {"amount", 0}};
        EXPECT_THAT(reply, IsJson(JObject({{"currency", left}, {"item", bought}}).ToString()));
    }
    EXPECT_EQ(me->ErrorOf("Business.Buy", {{"OrderID", 201}}), Messages::AlreadyOwned.En);
    EXPECT_EQ(me->ErrorOf("Business.Buy", {{"OrderID", 999}}), Messages::NotForSale.En);
}

TEST_F(ActionsTest, AFreeOfferComesBackAfterTenMinutes) {
    const JObject freeCoins{{"OrderID", 1}};
    me->Ask("Business.Buy", freeCoins);
    now += 599;
    EXPECT_EQ(me->ErrorOf("Business.Buy", freeCoins), Messages::TooSoon.En);
    now += 1;
    // The offer is open again at exactly 600 seconds. Two gifts of 200 on top of the first 2,000
    // coins make 2,400.
    EXPECT_EQ(me->Ask("Business.Buy", freeCoins).Get("item.amount").AsInt(), 2400);
}

TEST_F(ActionsTest, BambooGiftsAreLimitedByDay) {
    EXPECT_EQ(me->Ask("User.GetAdBamboo").AsInt(), 150);
    WriteConfig(R"({"config": {"ADAwardBamboo": 1}})");
    // The new setting counts from the next ad on. With the one before it, these four make the
    // day's five ads, and the turn reward then adds 10.
    for (int total = 151; total <= 154; ++total)
        EXPECT_EQ(me->Ask("User.GetAdBamboo").AsInt(), total);
    EXPECT_EQ(me->Ask("User.GetTurnReward").AsInt(), 164);

    for (const char* action : {"User.GetAdBamboo", "User.GetTurnReward"})
        EXPECT_EQ(me->ErrorOf(action), Messages::DailyLimit.En);
    now += Day;
    for (const char* action : {"User.GetAdBamboo", "User.GetTurnReward"})
        EXPECT_EQ(me->ErrorOf(action), "");
}

// The test starts at noon of UTC+8, half a day before the game's next day.
TEST_F(ActionsTest, OnceADayGiftsComeBackOnTheNextDayAndNotBefore) {
    EXPECT_EQ(ClaimDailyGifts(), granted);
    EXPECT_EQ(ClaimDailyGifts(), taken);
    // One second before midnight the gifts are still taken; at midnight they come back, although
    // only half a day has passed.
    now += Day / 2 - 1;
    EXPECT_EQ(ClaimDailyGifts(), taken);
    now += 1;
    EXPECT_EQ(ClaimDailyGifts(), granted);
    EXPECT_EQ(ClaimDailyGifts(), taken);

    // The running server sees the day that the operator let pass at once.
    EXPECT_THAT(Operator(folder.path(), [this] { return now * 1000; }).AdvanceClock(1),
                Mentions("1 days ahead"));
    EXPECT_EQ(ClaimDailyGifts(), granted);
    EXPECT_EQ(ClaimDailyGifts(), taken);
}

TEST_F(ActionsTest, GiftsTakenBeforeAnUpgradeStayTakenThatDay) {
    server.reset();
    // The tables of the version before, in which a tally counted the gifts, one taken just after midnight.
    Sql("DROP TABLE daily_claim");
    // The columns and tables that the upgrade adds must be gone first, as SQLite refuses to add a
    // column that exists.
    Sql("ALTER TABLE server DROP COLUMN clock_ahead");
    // Nor the tables that came after it.
    for (const char* table :
         {"pay_order", "flash_sale", "redeem_use", "redeem_code", "redeem_miss", "conversation",
          "chat_message", "friend", "friend_request", "follow", "invitation", "player_report"})
        Sql(QString("DROP TABLE %1").arg(table));
    Sql("DROP INDEX player_by_last_device");
    for (const char* column : {"last_login", "ad_free_until", "friends_seen", "chats_seen", "fans_seen"})
        Sql(QString("ALTER TABLE player DROP COLUMN %1").arg(column));
    // Noon less half a day plus one second is 00:00:01 of the same day. At the next midnight these
    // claims are one second short of 24 hours old, so the final check passes only if days are
    // counted by the calendar.
    Sql(QString("INSERT INTO tally VALUES (%1, 'turn reward', %2, 1), (%1, 'vip claim', %2, 1)")
            .arg(me->Login["id"].AsInt())
            .arg(now - Day / 2 + 1));
    // What later versions added goes too, since they are made again.
    for (const char* table : {"sign_in", "wheel_spin", "online_time", "activity", "activity_list",
                              "house_ad_visit", "merged_player"})
        Sql(QString("DROP TABLE %1").arg(table));
    Sql("ALTER TABLE player DROP COLUMN time_zone");
    Sql("ALTER TABLE player DROP COLUMN on_tv");
    // The server reads its schema version from here, and an older number makes the restart run the
    // upgrade.
    Sql("PRAGMA user_version = 4");
    Restart();
    // The restart cut the old connection, so the same device logs in anew.
    me = Visitor();
    EXPECT_EQ(ClaimDailyGifts(), taken);
    now += Day / 2;
    EXPECT_EQ(ClaimDailyGifts(), granted);
}

TEST_F(ActionsTest, PuzzleProgressNeverGoesBack) {
    const auto upload = [&](const char* info) {
        return me->ErrorOf("User.UploadEndGame", {{"info", JToken::Parse(info)}});
    };
    EXPECT_EQ(upload(R"({"1":91,"2":4})"), "");
    // Each key keeps its higher value: 91 stays over 3, 5 replaces 4, and 3 is added with 0.
    EXPECT_EQ(upload(R"({"1":3,"2":5,"3":0})"), "");
    // The first two hold a valid 50 beside a bad key. An upload is refused as a whole, so key 2
    // must still be 5 below.
    for (const char* bad : {R"({"2":50,"x":1})", R"({"2":50,"100":1})", R"({"2":5000})", R"({"2":-1})"})
        EXPECT_EQ(upload(bad), Messages::BadRequest.En) << bad;

    EXPECT_THAT(LogInAgain()["endGame"], IsJson(R"({"1":91,"2":5,"3":0})"));
    // The profile shows one number for all: 91 and 5 each count one less, so 90 + 4 + 0 = 94.
    EXPECT_EQ(Profile()["endGame"].AsInt(), 94);
}

TEST_F(ActionsTest, CompensationIsOfferedUntilItIsCleared) {
    Operator(folder.path()).Compensate(me->Login["id"].AsInt(), 500);
    // With the 500 already waiting this would make 10,001, above the limit of 10,000. The refused
    // call must leave the 500 as they are.
    EXPECT_THROW(Operator(folder.path()).Compensate(me->Login["id"].AsInt(), 9501), std::runtime_error);

    EXPECT_EQ(LogInAgain()["rewardCoin"].OptInt(), 500);
    // Asking twice shows that reading the offer does not use it up; only the clearing action ends
    // it.
    EXPECT_EQ(LogInAgain()["rewardCoin"].OptInt(), 500);
    me->Ask("User.ClearRewardCoin");
    EXPECT_TRUE(LogInAgain()["rewardCoin"].IsNone());
}

} // namespace

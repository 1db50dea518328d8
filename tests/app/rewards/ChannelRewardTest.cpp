#include "client/core/Client.h"
#include "client/core/ClientConfig.h"
#include "client/menu/MainBoard.h"
#include "journeys/Journey.h"
#include "rewards/model/BrakoModule.h"
#include "social/model/BagModule.h"
#include "social/model/ItemInfo.h"

using namespace GameClient;

namespace {

class ChannelRewardTest : public Testing::Journey {
protected:
    static int Coins() {
        const ItemInfo* coins = Client::Ins->Bag->AcquireItemInfo(ItemType::Coin);
        return coins ? coins->Amount : 0;
    }
    /// The channel's edition, whose store answers the connection as `connects` says.
    void Launch(bool connects) {
        JObject config{{"TypeName", "brako"}};
        if (connects)
            config["SupportSNS"] = true;
        Begin({.host = {{"Config", config}}});
    }
};

TEST_F(ChannelRewardTest, OnlyAConnectionThatTheAnswerConfirmsEarnsTheDaysCoinsOnce) {
    // Elsewhere there is no such button.
    Begin();
    EXPECT_FALSE(Sees("channel"));

    // The store says the connection failed: nothing is asked, nothing is given, and nothing is unlocked.
    Launch(false);
    const int before = Coins();
    Choose("channel");
    Advance(0.5);
    Snapshot("ChannelReward", "offer");
    Choose("bigDialogButton");
    Advance(1);
    EXPECT_EQ(Coins(), before);
    EXPECT_FALSE(Client::Ins->Config->IsConnectSNS);
    EXPECT_TRUE(Client::Ins->Brako->CanGet());
    EXPECT_EQ(Ask("Brako.GetReward")["amount"].AsInt() > 0, true) << "the server still holds the day's coins";

    // A new day, and a store that confirms: the server's coins, once.
    Testing::VirtualClock::Get().Advance(24 * 3600 * 1000);
    Launch(true);
    const int start = Coins();
    Choose("channel");
    Advance(0.5);
    Choose("bigDialogButton");
    WaitUntil([&] { return Coins() != start; });
    EXPECT_GE(Coins() - start, 500);
    EXPECT_LE(Coins() - start, 1499);
    EXPECT_TRUE(Client::Ins->Config->IsConnectSNS);
    EXPECT_FALSE(Client::Ins->Brako->CanGet());

    // The rest of the day the button only says so; so does the next start.
    const int after = Coins();
    Choose("channel");
    Advance(0.5);
    Snapshot("ChannelReward", "taken");
    Choose("bigDialogButton");
    Advance(0.5);
    Launch(true);
    Choose("channel");
    Advance(0.5);
    Choose("bigDialogButton");
    Advance(1);
    EXPECT_EQ(Coins(), after);
    EXPECT_TRUE(UI::MainBoard::InMainBoard);
}

} // namespace

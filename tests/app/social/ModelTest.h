#pragma once

#include "client/core/Client.h"
#include "client/net/NetworkModule.h"
#include "framework/text/LString.h"
#include "journeys/Journey.h"
#include "social/model/BagModule.h"
#include "social/model/ItemModule.h"
#include "social/model/PlayerModule.h"
#include "social/model/SkinModule.h"

namespace Testing {

/// A test of the player, the bag or the shop in the running app.
class ModelTest : public Journey {
protected:
    using ItemType = GameClient::ItemType;

    static GameClient::Client& Client() { return *GameClient::Client::Ins; }
    static GameClient::PlayerModule& Player() { return *Client().Player; }
    static GameClient::ItemInfo& Entry(ItemType type) { return *Client().Bag->AcquireItemInfo(type); }
    static int& Coins() { return Entry(ItemType::Coin).Amount; }

    /// Starts the game, and returns when the login and all that follows from it has been answered.
    void LogIn(Launch launch = {}) {
        Begin(std::move(launch));
        WaitUntil([] { return Client().Skin->isInit; });
        Settle();
    }

    /// Waits for the replies to every request made so far: they come in order.
    void Settle() {
        bool answered = false;
        Client().Network->Req("User.GetUserInfo", {{"id", Player().ID}},
                              {this, [&](const GameClient::RPCResp&) { answered = true; }}, {.block = false});
        WaitUntil([&] { return answered; });
    }

    /// A callback for an operation, whose answers are then in `answers`.
    Toolkit::Callback<bool> Note() {
        return {this, [this](bool success) { answers.push_back(success); }};
    }

    /// Adds a row to the catalogue.
    static GameClient::ItemData* AddItem(int id, ItemType type, const QString& param = {}) {
        const JObject row{{"ID", id},  {"Name", "Extra"}, {"Description", ""}, {"ItemType", type},
                          {"Icon", 0}, {"Frame", 0},      {"ItemParam", param}};
        Client().Item->Init({{"ItemData", JArray{row}}}, {});
        return Client().Item->FindItemById(id);
    }

    std::vector<bool> answers;
};

} // namespace Testing

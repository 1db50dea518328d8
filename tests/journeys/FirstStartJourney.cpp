/*
 * Starts the game once for each pairing of menu template and edition, and checks that the main
 * menu shows the player's name and coins with no input sent.
 */
#include "client/core/Client.h"
#include "client/menu/MainBoard.h"
#include "journeys/Journey.h"
#include "social/model/PlayerModule.h"

using GameClient::Client;

namespace {

using FirstStartJourney = Testing::Journey;

TEST_F(FirstStartJourney, ReachesTheMainMenuWithoutATapInEitherTemplateAndEdition) {
    for (const bool second : {false, true}) {
        for (const bool tv : {false, true}) {
            Begin({.options = {.tv = tv}, .language = "zh", .build = {{"IsChangeMainMenu", second}}});
            const GameClient::MeInfo& me = Client::Ins->Player->Me;
            EXPECT_TRUE(Sees(second ? "MainBoard_1" : "MainBoard"));
            EXPECT_TRUE(Sees(me.Name));
            // Sought as bare digits: 1000 written as "1,000" would not match.
            EXPECT_TRUE(Sees(QString::number(me.Coin->Amount)));
            Snapshot("menu", second ? "first-start-study" : "first-start");
        }
    }
}

} // namespace

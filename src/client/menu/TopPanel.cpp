/*
 * Shows the player and the coin and bamboo amounts, and keeps them current by listening to the two
 * currencies and to the player's info. The first amounts are set directly, while later changes go
 * through Count, which animates them. A counter acts as a button only if a Purse entry is
 * registered under its name, is shown and has something to open.
 */
#include "client/menu/TopPanel.h"

#include "client/core/ClientConfig.h"
#include "client/menu/MainBoard.h"
#include "client/menu/MenuEntry.h"
#include "framework/ui/media/AudioManager.h"
#include "social/model/BagModule.h"
#include "social/model/PlayerModule.h"
#include "social/screens/PlayerIconItem.h"
#include "toolkit/Sequence.h"

namespace UI {

using namespace GameClient;
using namespace Toolkit;

static const QmlType<TopPanel> qmlType("TopPanel");

namespace {

constexpr double popScale = 1.3;
constexpr double popSeconds = 0.1;

ItemInfo& Purse(ItemType currency) {
    return *Client::Ins->Bag->AcquireItemInfo(currency);
}

QString AmountText(ItemType currency) {
    return QString::number(Purse(currency).Amount);
}

} // namespace

void TopPanel::OnUIShow() {
    Purse(ItemType::Coin).Data->OnAmountChange.Add({this, [this] { OnCoinChanged(); }});
    Purse(ItemType::Bamboo).Data->OnAmountChange.Add({this, [this] { OnBambooChanged(); }});
    PlayerModule::EventMineInfoChanged.Register({this, [this] { ShowPlayer(); }});

    ShowPlayer();
    // Not through Count, so that opening the bar plays no pop.
    ShowIfAny(coinCountText, AmountText(ItemType::Coin));
    ShowIfAny(bambooCountText, AmountText(ItemType::Bamboo));
    SetActive(redPoint, MainBoard::showFeedbackPoint);
}

void TopPanel::OnUIResume(bool) {
    // The flag may have changed while this bar was covered, as when SettingDialog clears it.
    SetActive(redPoint, MainBoard::showFeedbackPoint);
}

// A pop stops where it is when the bar is hidden.
void TopPanel::OnDisable() {
    // A pop cut short would leave its counter enlarged, by up to 1.3 times.
    for (Label* counter : {coinCountText, bambooCountText}) {
        if (counter)
            counter->setScale(1);
    }
}

void TopPanel::ShowPlayer() {
    player->SetData(Client::Ins->Player->Me);
}

void TopPanel::Count(Label* counter, ItemType currency) {
    // Compares the texts, so a notice that leaves 50 at 50 neither rewrites the counter nor pops
    // it.
    if (!counter || counter->Text() == AmountText(currency))
        return;
    counter->SetText(AmountText(currency));
    // A hidden bar just takes the new text. A visible one grows to 1.3 and shrinks back, 0.1
    // seconds each way.
    if (IsActiveInHierarchy())
        Sequence(WhileEnabled()).Scale(counter, popScale, popSeconds).Scale(counter, 1, popSeconds);
}

bool TopPanel::IsPurseButton(const QString& name) {
    const MenuEntryData* entry = MenuEntry::Named(name);
    // An entry without Shown counts as shown. One without Open makes no button, which is why
    // OnPurseClick may call Open after this check.
    return entry && entry->Place == MenuPlace::Purse && entry->Open && (!entry->Shown || entry->Shown());
}

void TopPanel::OnPurseClick(const QString& name) {
    if (IsPurseButton(name))
        MenuEntry::Named(name)->Open();
}

void TopPanel::VideoPlayFinish(const JObject& answer) {
    // The coins depend on a true Status, but VideoPlayCancel runs either way.
    if (answer["Status"].OptBool())
        Client::Ins->Player->AddCoinByAd(Client::Ins->Config->AdRewardCoin);
    AudioManager::Ins->VideoPlayCancel();
}

} // namespace UI

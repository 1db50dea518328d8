/*
 * Adds the ranked screen to the main menu, opens it or returns to it, and builds its cards from
 * the registered battle entries. Entries hands out each card's name and looks, and OnEntryClick
 * finds the entry by that name again, so names must differ: of two alike, only the first
 * registered would open.
 */
#include "season/screens/BattleSelectBoard.h"

#include "client/core/Client.h"
#include "client/core/ModMenu.h"
#include "client/core/Services.h"
#include "client/menu/MainBoard.h"
#include "client/menu/MenuEntry.h"
#include "online/model/RankService.h"
#include "season/model/SeasonMark.h"
#include "season/screens/BattleEntry.h"
#include "shop/model/AdsModule.h"

namespace UI {

using GameClient::Client;

static const Toolkit::QmlType<BattleSelectBoard> qmlType("BattleSelectBoard");
static const MenuEntry menuEntry({.Name = "ranked",
                                  .Place = MenuPlace::Modes,
                                  .Order = 30,
                                  .Key = "MAIN_BOARD_RANKED",
                                  .NoteKey = "MAIN_BOARD_RANKED_NOTE",
                                  .Icon = "Piece301/rn",
                                  .Open = [] { BattleSelectBoard::Show(); },
                                  .Mark = [] { return &GameClient::SeasonMark(); }});

void BattleSelectBoard::Show() {
    Group = ModMenu::Ins->Cover({"UI/TopPanel", "UI/BottomWithBack", "UI/BattleSelectBoard"});
}

void BattleSelectBoard::BackToBoard() {
    // A screen still open is returned to, not opened twice. Otherwise the stack goes back to the
    // main board, if there is one, and the screen opens anew.
    if (Group) {
        ModMenu::Ins->BackTo(Group);
        return;
    }
    if (MainBoard::Group)
        ModMenu::Ins->BackTo(MainBoard::Group);
    Show();
}

void BattleSelectBoard::OnUIShow() {
    Client::Ins->Ads->HideBanner();
    for (BattleSeason* season : Seasons)
        season->SetData(Services::Rank->CurSeason);
}

void BattleSelectBoard::OnUIResume(bool) {
    // A screen laid over this one may have shown the banner, as the online-gift dialog does.
    Client::Ins->Ads->HideBanner();
}

void BattleSelectBoard::OnUIClose() {
    // Cleared so that BackToBoard opens a new screen instead of returning to a closed one.
    Group = nullptr;
}

QVariantList BattleSelectBoard::Entries() {
    QVariantList entries;
    for (const BattleEntryData* entry : BattleEntry::InOrder())
        entries.append(QVariantMap{
            {"name", entry->Name}, {"key", entry->Key}, {"noteKey", entry->NoteKey}, {"icon", entry->Icon}});
    return entries;
}

void BattleSelectBoard::OnEntryClick(const QString& name) {
    if (const BattleEntryData* entry = BattleEntry::Named(name); entry && entry->Open)
        entry->Open();
}

} // namespace UI

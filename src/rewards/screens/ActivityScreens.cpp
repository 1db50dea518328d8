/*
 * Maps fixed names to functions that open screens, so text from outside can only choose among the
 * rows written here. Open trims the name, looks it up, asks the row's readiness test if there is
 * one, and only then runs the opener. Knows and Names read the same table, so they cannot drift
 * from what Open accepts. Knows does not ask for readiness, so a name that it confirms may still
 * fail to open.
 */
#include "rewards/screens/ActivityScreens.h"

#include "client/core/Client.h"
#include "client/core/ModMenu.h"
#include "client/menu/GuideMobileDialog.h"
#include "client/menu/MainBoard.h"
#include "client/menu/settings/ChooseLangDialog.h"
#include "client/menu/settings/ReportDialog.h"
#include "client/menu/settings/SettingDialog.h"
#include "endgame/screens/EndGameChapterBoard.h"
#include "endgame/screens/EndGameRankDialog.h"
#include "online/screens/OnlineSelectBoard.h"
#include "online/screens/RankDialog.h"
#include "rewards/model/OnlineGiftModule.h"
#include "rewards/model/SignModule.h"
#include "rewards/model/TimeBoxModule.h"
#include "rewards/screens/DailySignDialog.h"
#include "rewards/screens/GiftDialog.h"
#include "rewards/screens/LuckyTurnNoticeDialog.h"
#include "rewards/screens/OnlineGiftDialog.h"
#include "season/screens/BattleSelectBoard.h"
#include "season/screens/RankMatchDialog.h"
#include "season/screens/SeasonManual.h"
#include "season/screens/SeasonRankDialog.h"
#include "season/screens/SeasonRecord.h"
#include "shop/screens/CDKeyDialog.h"
#include "shop/screens/FirstPayDialog.h"
#include "shop/screens/NewYearGiftDialog.h"
#include "shop/screens/RemoveAdsDialog.h"
#include "shop/screens/StoreBoard.h"
#include "shop/screens/VipDialog.h"
#include "social/screens/ChangeAvatarDialog.h"
#include "social/screens/ChatListBoard.h"
#include "social/screens/FollowBoard.h"
#include "social/screens/FriendBoard.h"
#include "social/screens/LocationDialog.h"
#include "table/screens/BookBoard.h"
#include "table/screens/ChatDialog.h"
#include "table/screens/GameBoard.h"
#include "table/screens/LocalSelectBoard.h"
#include "table/screens/RequestPraiseDialog.h"
#include "toolkit/Log.h"

#include <functional>
#include <map>

namespace UI {

using GameClient::Client;

namespace {

// One row of the table. A row may give the opener alone, which leaves `ready` an empty function.
struct KnownScreen {
    std::function<void()> open;
    /// Whether what the screen shows has been loaded; always when empty.
    std::function<bool()> ready = {};
};

// The map is built on the first call and shared by reference afterwards, so it does not depend on
// the order in which static objects of different files are constructed.
const std::map<QString, KnownScreen>& Registry() {
    // Keys are compared exactly, letter case included, and must have no blanks at their ends,
    // since lookups are trimmed and would never match them. The readiness tests read the client,
    // the table or the menu when they are called, not when the map is built, so each opening sees
    // the state of that moment.
    static const std::map<QString, KnownScreen> screens{
        {"BattleSelectBoard", {BattleSelectBoard::Show}},
        {"BookBoard", {BookBoard::Show}},
        {"CDKeyDialog", {CDKeyDialog::Show}},
        {"ChangeAvatarDialog", {ChangeAvatarDialog::Show}},
        // The chat of a desk, which is only there at the table.
        {"ChatDialog", {ChatDialog::Show, [] { return GameBoard::Ins != nullptr; }}},
        {"ChatListBoard", {ChatListBoard::Show}},
        {"ChooseLangDialog", {ChooseLangDialog::Show}},
        {"DailySignDialog", {DailySignDialog::Show, [] { return Client::Ins->Sign->Info.has_value(); }}},
        {"EndGameChapterBoard", {EndGameChapterBoard::Show}},
        {"EndGameRankDialog", {EndGameRankDialog::Show}},
        {"FirstPayDialog", {FirstPayDialog::Show}},
        {"FollowBoard", {FollowBoard::Show}},
        {"FriendBoard", {FriendBoard::Show}},
        {"GiftDialog", {GiftDialog::Show, [] { return Client::Ins->TimeBox->HasInfos(); }}},
        {"GuideMobileDialog", {GuideMobileDialog::Show}},
        {"LocalSelectBoard", {LocalSelectBoard::Show}},
        {"LocationDialog", {LocationDialog::Show}},
        {"LuckyTurnNoticeDialog", {LuckyTurnNoticeDialog::Show}},
        // Not a second menu above the first: back to the one there is.
        {"MainBoard",
         {[] { ModMenu::Ins->BackTo(MainBoard::Group); }, [] { return MainBoard::Group != nullptr; }}},
        {"NewYearGiftDialog", {NewYearGiftDialog::Show}},
        {"OnlineGiftDialog",
         {OnlineGiftDialog::Show, [] { return !Client::Ins->OnlineGift->BoxInfos.empty(); }}},
        {"OnlineSelectBoard", {OnlineSelectBoard::Show}},
        {"RankDialog", {RankDialog::Show}},
        {"RankMatchDialog", {RankMatchDialog::Show}},
        {"RemoveAdsDialog", {RemoveAdsDialog::Show}},
        {"ReportDialog", {ReportDialog::Show}},
        {"RequestPraiseDialog", {RequestPraiseDialog::Show}},
        {"SeasonManual", {SeasonManual::Show}},
        {"SeasonRankDialog", {SeasonRankDialog::Show}},
        {"SeasonRecord", {SeasonRecord::Show}},
        {"SettingDialog", {SettingDialog::Show}},
        {"StoreBoard", {StoreBoard::Show}},
        {"VipDialog", {VipDialog::Show}},
    };
    return screens;
}

} // namespace

// " VipDialog " is trimmed to "VipDialog", found, has no readiness test, opens and gives true.
// ActivityButtonItem records a day's opening only on true, so a refusal leaves the name free for
// another try that day.
bool ActivityScreens::Open(const QString& name) {
    const QString trimmed = name.trimmed();
    const auto found = Registry().find(trimmed);
    // An unknown name is logged as an error, since waiting will not help; a known screen without
    // its data gets only a warning, since it may open later.
    if (found == Registry().end()) {
        Toolkit::Log::Error("No screen {0} opens from an activity", trimmed);
        return false;
    }
    // The emptiness test must come first: calling an empty std::function throws.
    if (found->second.ready && !found->second.ready()) {
        Toolkit::Log::Warning("The screen {0} has nothing to show yet", trimmed);
        return false;
    }
    // True means that the opener ran, not that a new screen appeared: DailySignDialog::Show, for
    // one, returns at once while its dialog is open.
    found->second.open();
    return true;
}

bool ActivityScreens::Knows(const QString& name) {
    return Registry().contains(name.trimmed());
}

// The names come in the map's sorted order, not in the order of some menu.
QStringList ActivityScreens::Names() {
    QStringList names;
    for (const auto& [name, screen] : Registry())
        names.append(name);
    return names;
}

} // namespace UI

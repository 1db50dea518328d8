/*
 * Shows two rankings in one dialog, each loaded when its tab comes on. A tab change runs through
 * `ToggleClickedCallback`, which stores the type, switches the decoration and requests the list.
 * The total ranking goes to the scroller as data, while the time ranking is built item by item
 * into `content`. Both replies share one failure path, which sets the loading text and leaves the
 * rows alone.
 */
#include "endgame/screens/EndGameRankDialog.h"

#include "client/core/Client.h"
#include "client/core/ModMenu.h"
#include "endgame/model/EndGameModule.h"
#include "endgame/screens/EndGameChapterBoard.h"
#include "framework/text/LString.h"
#include "shop/model/AdsModule.h"
#include "table/screens/GameBoard.h"
#include "toolkit/Template.h"

namespace UI {

using namespace GameClient;

static const Toolkit::QmlType<EndGameRankDialog> qmlType("EndGameRankDialog");

void EndGameRankDialog::Show() {
    Group = ModMenu::Ins->Overlay({"UI/AlphaBG", "UI/EndGameRankDialog"});
}

void EndGameRankDialog::OnUIShow() {
    UIBehaviour::OnUIShow();
    // Both handlers are added before a tab is switched on below, because it is the tab's change
    // that loads the first list.
    totalTab->onActiveChange.Add(
        {this, [this](bool isOn, const QString& index) { ToggleClickedCallback(isOn, index); }});
    timeTab->onActiveChange.Add(
        {this, [this](bool isOn, const QString& index) { ToggleClickedCallback(isOn, index); }});
    // A tab that is on already says nothing when it is switched on again.
    if (totalTab->isActived)
        ToggleClickedCallback(true, totalTab->customArg);
    else
        totalTab->SetActive(true);
    Client::Ins->Ads->HideBanner();
}

void EndGameRankDialog::OnUIResume(bool fromCover) {
    UIBehaviour::OnUIResume(fromCover);
    Client::Ins->Ads->HideBanner();
}

// The tab being left reports too and is ignored, so one switch makes one request. An argument that
// is no number becomes 0, for which neither `Switch` nor `RefreshList` does anything.
void EndGameRankDialog::ToggleClickedCallback(bool isOn, const QString& index) {
    if (!isOn)
        return;
    Type = index.toInt();
    Switch(Type);
    RefreshList();
}

void EndGameRankDialog::Switch(int type) {
    if (type != TotalRank && type != TimeRank)
        return;
    const bool total = type == TotalRank;
    // The own row at the dialog's level belongs to the total ranking only; the time ranking has an
    // own row under each day instead.
    myRankListItem->setVisible(total);
    bg->setVisible(total);
    bg2->setVisible(!total);
    titleLabel->SetText(
        LocalizedUtil::t(total ? LString::Title_LianXvGuoGuan : LString::Title_GuoGuanShiJian));
}

void EndGameRankDialog::RefreshList() {
    EndGameModule& module = *Client::Ins->EndGame;
    // The replies below capture this by copy, since they may run after `RefreshList` has returned
    // and its locals are gone.
    const auto failed = [this] {
        loading->SetText(LocalizedUtil::t(LString::RANK_DIALOG_REFRESH_1), LoadingItem::Failed);
    };
    if (Type == TotalRank) {
        module.GetTotalRank({this, [this, failed](bool ok, std::optional<TotalRankPlayerInfo> me,
                                                  std::vector<TotalRankPlayerInfo> list) {
                                 if (!ok)
                                     return failed();
                                 scroll->StopMovement();
                                 // The rows are shared objects because `TotalRankItem::Like`
                                 // changes the row itself: the new state is then still there when
                                 // the list shows that row again.
                                 std::vector<std::shared_ptr<TotalRankPlayerInfo>> rows;
                                 for (TotalRankPlayerInfo& row : list)
                                     rows.push_back(std::make_shared<TotalRankPlayerInfo>(std::move(row)));
                                 scroll->SetDatas(rows);
                                 if (rows.empty())
                                     return;
                                 // Reached only when the list has rows. An empty list leaves both
                                 // the loading text and the own row as they were.
                                 loading->SetText({});
                                 // A separate copy: a like given to a row of the list does not
                                 // touch this object.
                                 myRankListItem->SetRow(std::make_shared<TotalRankPlayerInfo>(*me));
                             }});
    } else if (Type == TimeRank) {
        module.GetTimeRank({this, [this, failed](bool ok, std::vector<TimeRankInfo> days) {
                                if (!ok)
                                    return failed();
                                scroll->StopMovement();
                                // The old days go only once the request has succeeded, and before
                                // the check for an empty answer, so no days means an empty list.
                                ClearScroll();
                                if (days.empty())
                                    return;
                                loading->SetText({});
                                InitTimeRank(days);
                            }});
    }
}

void EndGameRankDialog::InitTimeRank(const std::vector<TimeRankInfo>& infos) {
    for (const TimeRankInfo& day : infos)
        InitItem(day);
}

// A date, the player's own row, then the day's quickest.
void EndGameRankDialog::InitItem(const TimeRankInfo& day) {
    // Items are added in the order they are to be seen. A template whose root has another type is
    // skipped, and the rest of the day is still built.
    if (auto* header = qobject_cast<TimeItem*>(Toolkit::Template::Instantiate(*timeItem, content)))
        header->SetData(day.Date);
    if (auto* mine = qobject_cast<TimeRankItem*>(Toolkit::Template::Instantiate(*timeRankItem, content)))
        mine->SetMyData(day.myTimeRankInfo);
    for (const TimeRankPlayerInfo& row : day.TimeRankPlayerInfoList) {
        if (auto* item = qobject_cast<TimeRankItem*>(Toolkit::Template::Instantiate(*timeRankItem, content)))
            item->SetData(row);
    }
}

void EndGameRankDialog::ClearScroll() {
    // `childItems` returns a list of its own, so destroying children does not upset the loop. It
    // takes every child of `content`, not just the ranking's.
    for (QQuickItem* child : content->childItems())
        Toolkit::Destroy(child);
}

// Back to the chapters, where more puzzles are.
void EndGameRankDialog::GetMore() {
    if (EndGameChapterBoard::Group) {
        // The chapter list is preferred if it is open, even when a game board is open as well.
        ModMenu::Ins->BackTo(EndGameChapterBoard::Group);
    } else if (GameBoard::Group) {
        // Without a chapter list, it goes back to the game board and then one step further, to
        // leave that too.
        ModMenu::Ins->BackTo(GameBoard::Group);
        ModMenu::Ins->Back(true);
    } else {
        Close();
    }
}

} // namespace UI

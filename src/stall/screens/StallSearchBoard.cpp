/*
 * Searches the desks handed over at opening and shows at most one. Opening and searching both end
 * in ShowResult, which fills the list and picks the message.
 */
#include "stall/screens/StallSearchBoard.h"

#include "client/core/ModMenu.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"

namespace UI {

using namespace GameClient;

static const Toolkit::QmlType<StallSearchBoard> qmlType("StallSearchBoard");

void StallSearchBoard::show(Desks info) {
    ModMenu::Ins->Cover({"UI/StallSearchBoard"}, Lumo::Args<StallSearchBoard>(std::move(info)));
}

void StallSearchBoard::OnUIShowArgs(Desks info) {
    Infos = std::move(info);
    ShowInfos.clear();
    ShowResult(false);
}

void StallSearchBoard::OnSearchClick() {
    ShowInfos.clear();
    const QString typed = search->Text();
    // The number is compared as text, so "12" finds desk 12 but "012" and "12 " do not.
    for (const auto& desk : Infos)
        if (desk && QString::number(desk->id) == typed) {
            ShowInfos.push_back(desk);
            break;
        }
    ShowResult(true);
}

// An empty list means a hint before the first search and a "none found" message after one.
void StallSearchBoard::ShowResult(bool searched) {
    stallListItem->SetDatas(ShowInfos);
    if (!ShowInfos.empty())
        loading->SetText(std::nullopt);
    else
        loading->SetText(LocalizedUtil::t(searched ? LString::STALL_SEARCH_NONE : LString::STALL_SEARCH_HINT),
                         searched ? LoadingItem::Empty : LoadingItem::Plain);
}

} // namespace UI

/*
 * Keeps a row of toggle buttons in step with one selected index, and covers the screen with itself
 * from a main menu entry. Opening, stepping forward and stepping back all run the same pair of
 * calls: SetIndex brings the number into range and stores it, then SetData switches the matching
 * button on and the others off. The buttons show and hide their own pages in answer, so no page is
 * switched here.
 */
#include "rewards/screens/ActivityBoard.h"

#include "client/core/Client.h"
#include "client/core/ClientConfig.h"
#include "client/core/ModMenu.h"
#include "client/core/NotifyMark.h"
#include "client/menu/MenuEntry.h"
#include "toolkit/QmlType.h"

namespace UI {

using GameClient::Client;

static const Toolkit::QmlType<ActivityBoard> qmlType("ActivityBoard");
static const MenuEntry menuEntry({.Name = "activity",
                                  .Place = MenuPlace::Offers,
                                  .Order = 20,
                                  .Key = "MAIN_BOARD_ACTIVITY",
                                  .Icon = "flag",
                                  .Open = [] { ActivityBoard::Show(0); },
                                  // Its pages hold what the root of the red points gathers.
                                  .Mark = [] { return Client::Ins->RootNotifyMark.get(); }});

void ActivityBoard::Show(int index) {
    ModMenu::Ins->Cover({"UI/ActivityBoard"}, Lumo::Args<ActivityBoard>(index));
}

void ActivityBoard::OnUIShowArgs(int shown) {
    SetIndex(shown);
    SetData();
}

void ActivityBoard::SetIndex(int value) {
    const int count = int(ButtonItems.size());
    // Steps past either end wrap round: with 4 buttons, 4 becomes 0 and -1 becomes 3.
    if (value < 0)
        value = count - 1;
    else if (value >= count)
        value = 0;
    // With no buttons, -1 wraps to count - 1, which is -1 again; the clamp keeps the stored index
    // at 0.
    index = std::max(value, 0);
}

void ActivityBoard::SetData() {
    Toolkit::SetActive(goBorder, Client::Ins->Config->TVMode);
    for (int i = 0; i < ButtonItems.size(); ++i)
        ButtonItems[i]->SetOn(i == index);
}

void ActivityBoard::OnNextClick() {
    SetIndex(index + 1);
    SetData();
}

void ActivityBoard::OnFrontClick() {
    SetIndex(index - 1);
    SetData();
}

void ActivityBoard::OnUIResume(bool fromCover) {
    SingleUiBehaviour::OnUIResume(fromCover);
    for (QQuickItem* each : pages)
        if (auto* page = qobject_cast<GameClient::BaseActivityPage*>(each))
            page->RefreshUI();
    ModMenu::Ins->HideBanner();
}

} // namespace UI

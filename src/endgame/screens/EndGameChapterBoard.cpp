#include "endgame/screens/EndGameChapterBoard.h"
#include "client/menu/MenuEntry.h"

#include "client/core/Client.h"
#include "client/core/ModMenu.h"
#include "endgame/model/EndGameModule.h"
#include "shop/model/AdsModule.h"
#include "shop/model/VipModule.h"

namespace UI {

using Game::EndGameChapterInfo;
using GameClient::Client;

static const Toolkit::QmlType<EndGameChapterBoard> qmlType("EndGameChapterBoard");
static const MenuEntry menuEntry({.Name = "endGame",
                                  .Place = MenuPlace::Modes,
                                  .Order = 40,
                                  .Key = "MAIN_BOARD_ENDGAME",
                                  .NoteKey = "MAIN_BOARD_ENDGAME_NOTE",
                                  .Icon = "Piece301/rr",
                                  .Open = [] { EndGameChapterBoard::Show(); }});

void EndGameChapterBoard::Show() {
    // A failed answer has been told by the request; the panel then shows its own position.
    Client::Ins->EndGame->QueryEndGame(
        {Client::Ins, [](bool) {
             std::optional<Chapters> chapters = EndGameChapterInfo::Load();
             if (!chapters)
                 return;
             Group = ModMenu::Ins->Cover({"UI/TopPanel", "UI/BottomWithBack", "UI/EndGameChapterBoard"},
                                         Lumo::Args<EndGameChapterBoard>(std::move(*chapters)));
         }});
}

void EndGameChapterBoard::OnUIShowArgs(const Chapters& chapters) {
    Fill(chapters);
    Client::Ins->Ads->HideBanner();
    sprVip->setVisible(Client::Ins->VIP->IsVip());
    dailyEndGame->SetData();
}

void EndGameChapterBoard::OnUIResume(bool fromCover) {
    UIBehaviour::OnUIResume(fromCover);
    // Back from a map or a puzzle, where chapters may have been cleared or opened.
    if (fromCover)
        if (const std::optional<Chapters> chapters = EndGameChapterInfo::Load())
            Fill(*chapters);
    dailyEndGame->RefreshText();
    // A daily try may have changed how many tried and solved it, which only the server counts.
    if (fromCover)
        Client::Ins->EndGame->QueryEndGame({this, [this](bool) { dailyEndGame->RefreshInfo(); }});
    Client::Ins->Ads->HideBanner();
}

void EndGameChapterBoard::OnUIClose() {
    UIBehaviour::OnUIClose();
    Group = nullptr;
}

void EndGameChapterBoard::Fill(const Chapters& chapters) {
    for (SimpleScroller* list : {LandscapeScorll, PortraitScroll}) {
        list->StopMovement();
        list->SetDatas(chapters);
    }
}

} // namespace UI

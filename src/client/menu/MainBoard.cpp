#include "client/menu/MainBoard.h"

#include "client/core/ClientConfig.h"
#include "client/core/ModMenu.h"
#include "client/core/NotifyMark.h"
#include "client/core/Services.h"
#include "client/menu/GuideBtnShow.h"
#include "client/menu/GuideMobileDialog.h"
#include "client/menu/settings/SettingDialog.h"
#include "client/net/NetworkModule.h"
#include "endgame/screens/EndGameChapterBoard.h"
#include "framework/store/Utils.h"
#include "framework/ui/media/AudioManager.h"
#include "online/model/RankService.h"
#include "online/screens/OnlineSelectBoard.h"
#include "online/screens/RankDialog.h"
#include "platform/zenta/ZentaCenter.h"
#include "shop/model/ShopModule.h"
#include "social/model/PlayerModule.h"
#include "table/screens/BookBoard.h"
#include "table/screens/LocalSelectBoard.h"
#include "toolkit/Time.h"

namespace UI {

using namespace GameClient;
using namespace Toolkit;

static const QmlType<MainBoard> qmlType("MainBoard");

/// The least number of seconds between two questions about feedback.
constexpr qint64 feedbackInterval = 1800;

void MainBoard::Show() {
    const bool second = Client::Ins->Config->IsChangeMainMenu;
    ModMenu::Ins->Cover({"UI/TopPanel", second ? "UI/MainBoard/MainBoard_1" : "UI/MainBoard/MainBoard"});
}

void MainBoard::OnUIShow() {
    Group = OwnGroup();
    ComeToFront();
    AudioManager::Ins->PlayRandomMusic();
    ShowSeason();
    FollowRedPoints();
    NetworkModule::EvtConnect.Register({this, [this] { ShowSeason(); }});
    // The service's configuration may arrive after the login.
    Client::Ins->Config->OnChange.Add({this, [this] { ShowTip(); }});
}

void MainBoard::OnUIResume(bool) {
    ComeToFront();
    ModMenu::Ins->RestartIfUpdate();
}

void MainBoard::OnUIClose() {
    Group = nullptr;
    InMainBoard = false;
}

void MainBoard::ComeToFront() {
    InMainBoard = true;
    ShowTip();
    SetActive(_feedbackPoint, showFeedbackPoint);
    CheckFeedbackRedPoint();
    ModMenu::Ins->HideBanner();
}

void MainBoard::CheckFeedbackRedPoint() {
    const Client& client = *Client::Ins;
    const qint64 now = Time::UnixSeconds();
    if (now - lastRequestTime <= feedbackInterval || client.Player->ID <= 0)
        return;

    Tessel::ZentaCenter::ZentaCenter::CheckFeedbackRedPoint(QString::number(client.Player->ID),
                                                            {this, [this](bool unread) {
                                                                 showFeedbackPoint = unread;
                                                                 SetActive(_feedbackPoint, unread);
                                                             }});
    if (client.Config->TVMode && client.Network->IsLogin() && GuideBtnShow::Ins)
        GuideBtnShow::Ins->Check();
    lastRequestTime = now;
}

void MainBoard::ShowTip() {
    ShowIfAny(Tip, Client::Ins->Config->GameTip);
}

void MainBoard::ShowSeason() {
    ShowIfAny(seasonText, Utils::SeasonTitle(Services::Rank->CurSeason));
    SetActive(seasonRedPoint, Services::Rank->ShowRedPoint());
}

void MainBoard::FollowRedPoints() {
    Client::Ins->RootNotifyMark->OnChange.Add({this, [this](bool lit) {
                                                   SetActive({redPoint, redPoint_tv}, lit);
                                               }});
    Client::Ins->Shop->NotifyMark.OnChange.Add({this, [this](bool lit) { SetActive(shopRedPoint, lit); }});
}

void MainBoard::OnSettingClick() {
    SettingDialog::Show();
}

void MainBoard::OnGuideMobileClick() {
    GuideMobileDialog::Show();
}

void MainBoard::OnLocalGameClick() {
    LocalSelectBoard::Show();
}

void MainBoard::OnBookClick() {
    BookBoard::Show();
}

void MainBoard::OnEndGameClick() {
    EndGameChapterBoard::Show();
}

void MainBoard::OnRankListClick() {
    RankDialog::Show();
}

void MainBoard::OnBattleSelectClick() {
    OnlineSelectBoard::Show();
}

} // namespace UI

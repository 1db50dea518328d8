/*
 * Builds the main menu from the registered menu entries and keeps it in step with the
 * configuration, the season and the red points. OnUIShow does what is needed once per opening and
 * registers for later changes; ComeToFront holds what must be repeated at every return, so
 * OnUIShow and OnUIResume both call it. Entries go out to the template as plain maps, and
 * ShowEntries later finds the drawn buttons again by name. ModMenu reads the statics Group and
 * InMainBoard to choose where to go back to and when to restart, so OnUIClose resets both.
 */
#include "client/menu/MainBoard.h"

#include "client/core/ClientConfig.h"
#include "client/core/ModMenu.h"
#include "client/core/NotifyMark.h"
#include "client/core/Services.h"
#include "client/menu/GuideBtnShow.h"
#include "client/menu/GuideMobileDialog.h"
#include "client/menu/MenuEntry.h"
#include "client/menu/settings/SettingDialog.h"
#include "client/net/ConnectDialog.h"
#include "client/net/NetworkModule.h"
#include "framework/store/Utils.h"
#include "framework/ui/media/AudioManager.h"
#include "online/model/RankService.h"
#include "platform/zenta/ZentaCenter.h"
#include "social/model/PlayerModule.h"
#include "toolkit/Log.h"
#include "toolkit/Time.h"

namespace UI {

using namespace GameClient;
using namespace Toolkit;

static const QmlType<MainBoard> qmlType("MainBoard");

/// The least number of seconds between two questions about feedback.
constexpr qint64 feedbackInterval = 1800;

namespace {

// The template has to give each button its entry's name as objectName, since ShowEntries has no
// other way to find it.
QVariantList EntriesOf(MenuPlace place) {
    QVariantList entries;
    for (const MenuEntryData* entry : MenuEntry::In(place))
        entries.append(QVariantMap{
            {"name", entry->Name}, {"key", entry->Key}, {"noteKey", entry->NoteKey}, {"icon", entry->Icon}});
    return entries;
}

// The grids are properties of the board, not its children, so the search walks the items as they are drawn.
QQuickItem* FindDrawn(QQuickItem* root, const QString& name) {
    // The search goes depth first and returns the first match, so a name must be unique below the
    // root it is searched from.
    for (QQuickItem* child : root->childItems()) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem* found = FindDrawn(child, name))
            return found;
    }
    return nullptr;
}

} // namespace

void MainBoard::Show() {
    const bool second = Client::Ins->Config->IsChangeMainMenu;
    ModMenu::Ins->Cover({"UI/TopPanel", second ? "UI/MainBoard/MainBoard_1" : "UI/MainBoard/MainBoard"});
}

void MainBoard::OnUIShow() {
    Group = OwnGroup();
    ComeToFront();
    AudioManager::Ins->PlayRandomMusic();
    ShowSeason();
    ShowPanel();
    FollowRedPoints();
    NetworkModule::EvtConnect.Register({this, [this] { ShowSeason(); }});
    // The service's configuration may arrive after the login.
    Client::Ins->Config->OnChange.Add({this, [this] { ShowTip(); }});
    // The list is taken only when the callback runs, so a dialog that a feature adds before then
    // still opens in its place.
    ConnectDialog::Show({this, [] {
                             for (const Callback<>& dialog : DialogsByOrder.InOrder())
                                 dialog();
                         }});
    MenuEntry::OnChanged().Add({this, [this] { ShowEntries(); }});
}

void MainBoard::OnUIResume(bool) {
    // RestartIfUpdate acts only with InMainBoard set, which ComeToFront sees to, so it comes
    // second.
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
    // The last known answer is shown at once, because the call below may be too early to ask
    // again.
    SetActive(_feedbackPoint, showFeedbackPoint);
    ShowEntries();
    CheckFeedbackRedPoint();
    ModMenu::Ins->HideBanner();
    EvtFront.Trigger();
}

void MainBoard::CheckFeedbackRedPoint() {
    const Client& client = *Client::Ins;
    const qint64 now = Time::UnixSeconds();
    // After exactly 1800 seconds it is still too early. With an ID of 0 or less nothing is asked
    // and lastRequestTime stays untouched, so the first return with a valid ID is not held up.
    if (now - lastRequestTime <= feedbackInterval || client.Player->ID <= 0)
        return;

    Tessel::ZentaCenter::ZentaCenter::CheckFeedbackRedPoint(QString::number(client.Player->ID),
                                                            {this, [this](bool unread) {
                                                                 showFeedbackPoint = unread;
                                                                 SetActive(_feedbackPoint, unread);
                                                             }});
    // The guide's check shares the interval of the feedback question, so returning to the menu
    // again and again does not send a request each time. Ins is null while no such component
    // exists.
    if (client.Config->TVMode && client.Network->IsLogin() && GuideBtnShow::Ins)
        GuideBtnShow::Ins->Check();
    // The time of asking counts, not that of the answer, so a question that is never answered also
    // waits out the interval.
    lastRequestTime = now;
}

void MainBoard::ShowTip() {
    ShowIfAny(Tip, Client::Ins->Config->GameTip);
}

void MainBoard::ShowSeason() {
    ShowIfAny(seasonText, Utils::SeasonTitle(Services::Rank->CurSeason));
}

void MainBoard::FollowRedPoints() {
    // Adding a listener calls it with the present state, so the points are right before the first
    // change.
    Client::Ins->RootNotifyMark->OnChange.Add({this, [this](bool lit) {
                                                   SetActive({redPoint, redPoint_tv}, lit);
                                               }});
}

QVariantList MainBoard::ModeEntries() {
    return EntriesOf(MenuPlace::Modes);
}

QVariantList MainBoard::DockEntries() {
    return EntriesOf(MenuPlace::Dock);
}

QVariantList MainBoard::OfferEntries() {
    return EntriesOf(MenuPlace::Offers);
}

void MainBoard::ShowEntries() {
    // This ends the listeners of the previous pass. Without it, each return to the front would add
    // one more listener to every mark.
    _marks.End();
    for (const MenuPlace place : {MenuPlace::Modes, MenuPlace::Dock, MenuPlace::Offers}) {
        for (const MenuEntryData* entry : MenuEntry::In(place)) {
            QQuickItem* button = FindDrawn(this, entry->Name);
            // An entry that the present template does not draw is passed over, together with its
            // mark.
            if (!button)
                continue;
            // An entry without a Shown test is always visible.
            SetActive(button, !entry->Shown || entry->Shown());
            // The dot is searched for inside its own button: an entry named "Shop" needs an item
            // "ShopDot" somewhere below the button "Shop". Without that item, or without a mark,
            // the entry simply has no red point.
            QQuickItem* dot = FindDrawn(button, entry->Name + "Dot");
            if (GameClient::NotifyMark* mark = entry->Mark ? entry->Mark() : nullptr; mark && dot)
                mark->OnChange.Add({_marks, [dot](bool lit) { SetActive(dot, lit); }});
        }
    }
}

// The first panel that a feature has added takes the still life's place.
void MainBoard::ShowPanel() {
    const std::vector<const MenuEntryData*> panels = MenuEntry::In(MenuPlace::Showcase);
    // Only the first entry counts. If it has no Panel, the still life stays, even when a later
    // entry has one.
    if (!_showcasePanel || panels.empty() || !panels.front()->Panel)
        return;
    Guard([&] {
        QQuickItem* panel = panels.front()->Panel->Instantiate(_showcasePanel);
        panel->setObjectName(panels.front()->Name);
        // The size is copied once here and then kept up by the two connections. The panel is their
        // context object, so they end when it is destroyed and cannot call into a dead panel.
        panel->setSize(_showcasePanel->size());
        QObject::connect(_showcasePanel, &QQuickItem::widthChanged, panel,
                         [panel, holder = _showcasePanel] { panel->setWidth(holder->width()); });
        QObject::connect(_showcasePanel, &QQuickItem::heightChanged, panel,
                         [panel, holder = _showcasePanel] { panel->setHeight(holder->height()); });
    });
}

void MainBoard::OnEntryClick(const QString& name) {
    // The name comes from the template, so an unknown one, or an entry with nothing to open, is
    // ignored.
    if (const MenuEntryData* entry = MenuEntry::Named(name); entry && entry->Open)
        entry->Open();
}

void MainBoard::OnSettingClick() {
    SettingDialog::Show();
}

void MainBoard::OnGuideMobileClick() {
    GuideMobileDialog::Show();
}

} // namespace UI

/*
 * Declares the board that stands for the stall the player is in. The template supplies the labels,
 * the list and the buttons through the REQUIRED properties, so Refresh uses those pointers without
 * checking them. The stall and the duty come from OnUIShowArgs, which has to run before Refresh
 * has anything of the stall to show.
 */
#pragma once

#include "framework/ui/list/SimpleScroller.h"
#include "framework/ui/stack/UIBehaviour.h"
#include "framework/ui/widgets/LoadingItem.h"
#include "stall/model/StallInfo.h"
#include "stall/model/StallTypes.h"
#include "toolkit/widgets/Label.h"

namespace UI {

/// Inside a stall: its number, title and notice, its desks, and the buttons of the player's duty.
/// Leaving it tells the server.
class StallMainBoard : public Lumo::UIBehaviour {
    Q_OBJECT
    Q_PROPERTY(Toolkit::Label* idName MEMBER id_name REQUIRED)
    Q_PROPERTY(Toolkit::Label* stallNum MEMBER stallNum REQUIRED)
    Q_PROPERTY(Toolkit::Label* desc MEMBER desc REQUIRED)
    Q_PROPERTY(SimpleScroller* stallListItem MEMBER stallListItem REQUIRED)
    Q_PROPERTY(UI::LoadingItem* loading MEMBER loading REQUIRED)
    Q_PROPERTY(QQuickItem* adTableBtn MEMBER adTableBtn REQUIRED)
    Q_PROPERTY(QQuickItem* adMemberBtn MEMBER adMemberBtn REQUIRED)
    Q_PROPERTY(QQuickItem* adStallBtn MEMBER adStallBtn REQUIRED)
    Q_PROPERTY(QQuickItem* likeObj MEMBER likeObj REQUIRED)
    Q_PROPERTY(QQuickItem* dislikeObj MEMBER dislikeObj REQUIRED)
    Q_PROPERTY(bool alignRight READ AlignRight NOTIFY alignRightChanged)

public:
    /// The last shown; null once it has closed.
    static inline StallMainBoard* ins = nullptr;

    static void show(std::shared_ptr<GameClient::StallInfo> Info);

    void OnUIShowArgs(std::shared_ptr<GameClient::StallInfo> stall);
    void OnUIClose() override;
    // Desks and favourites may change while another board is in front, so coming back draws
    // everything again, whatever the flag says.
    void OnUIResume(bool) override { Refresh(); }
    void Refresh();

    Q_INVOKABLE void OnDonateOnClick();
    Q_INVOKABLE void OnSearchOnClick();
    Q_INVOKABLE void OnLickClick();
    Q_INVOKABLE void OnMemberClick();
    Q_INVOKABLE void OnDeskBoardClick();
    Q_INVOKABLE void OnCreateDeskClick();

    bool AlignRight() const { return _alignRight; }

    // Shared with the dialogs this board opens. Its id is still needed in OnUIClose, so it must
    // not be reset before then.
    std::shared_ptr<GameClient::StallInfo> info;

signals:
    // Needed for the template's bindings to follow alignRight, as the flag changes only inside
    // Refresh.
    void alignRightChanged();

private:
    Toolkit::Label* id_name = nullptr;
    Toolkit::Label* stallNum = nullptr;
    Toolkit::Label* desc = nullptr;
    SimpleScroller* stallListItem = nullptr;
    LoadingItem* loading = nullptr;
    QQuickItem* adTableBtn = nullptr;
    QQuickItem* adMemberBtn = nullptr;
    QQuickItem* adStallBtn = nullptr;
    QQuickItem* likeObj = nullptr;
    QQuickItem* dislikeObj = nullptr;
    // Stays MEMBER until OnUIShowArgs sets it, so the owner's buttons are not offered by default.
    GameClient::DutyType _dutyType = GameClient::DutyType::MEMBER;
    /// The bottom buttons stand to the right when the owner's are hidden.
    bool _alignRight = false;
};

} // namespace UI

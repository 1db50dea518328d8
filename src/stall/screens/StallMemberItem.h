#pragma once

#include "framework/ui/list/SimpleCellView.h"
#include "social/screens/PlayerIconItem.h"
#include "stall/model/StallMemberInfo.h"
#include "toolkit/widgets/Label.h"

#include <memory>

namespace UI {

/// A member of the stall: the player, the duty's badge, where he is, and for the owner and managers a
/// setup panel to appoint, mute and blacklist him.
class StallMemberItem : public CellOf<std::shared_ptr<GameClient::StallMemberInfo>> {
    Q_OBJECT
    Q_PROPERTY(UI::PlayerIconItem* playerIcon MEMBER playerIcon REQUIRED)
    Q_PROPERTY(Toolkit::Label* stateText MEMBER stateText REQUIRED)
    Q_PROPERTY(Toolkit::Label* stateBtnText MEMBER stateBtnText REQUIRED)
    Q_PROPERTY(Toolkit::Label* managerText MEMBER managerText REQUIRED)
    Q_PROPERTY(Toolkit::Label* noSpeakText MEMBER noSpeakText REQUIRED)
    Q_PROPERTY(Toolkit::Label* blacklistText MEMBER blacklistText REQUIRED)
    Q_PROPERTY(QQuickItem* ownerBadge MEMBER ownerBadge REQUIRED)
    Q_PROPERTY(QQuickItem* managerBadge MEMBER managerBadge REQUIRED)
    Q_PROPERTY(QQuickItem* setUpBtn MEMBER setUpBtn REQUIRED)
    Q_PROPERTY(QQuickItem* joinBtn MEMBER joinBtn REQUIRED)
    Q_PROPERTY(QQuickItem* managerBtn MEMBER managerBtn REQUIRED)
    Q_PROPERTY(QQuickItem* noSpeak MEMBER noSpeak REQUIRED)
    Q_PROPERTY(QQuickItem* speak MEMBER speak REQUIRED)
    Q_PROPERTY(QQuickItem* setupObj MEMBER setupObj REQUIRED)

public:
    Q_INVOKABLE void OnSetupClick();
    Q_INVOKABLE void OnManagerClick();
    Q_INVOKABLE void OnNoSpeakClick();
    Q_INVOKABLE void OnBlacklistClick();
    /// Sits down at the desk where a waiting member sits.
    Q_INVOKABLE void OnJoinClick();

    bool isOpenSetup = false;

private:
    void Fill(const std::shared_ptr<GameClient::StallMemberInfo>& row) override;
    void GetInfo();
    /// Closes the panel and draws the member lists again, whatever the server said.
    void AfterChange();

    PlayerIconItem* playerIcon = nullptr;
    Toolkit::Label* stateText = nullptr;
    Toolkit::Label* stateBtnText = nullptr;
    Toolkit::Label* managerText = nullptr;
    Toolkit::Label* noSpeakText = nullptr;
    Toolkit::Label* blacklistText = nullptr;
    QQuickItem* ownerBadge = nullptr;
    QQuickItem* managerBadge = nullptr;
    QQuickItem* setUpBtn = nullptr;
    QQuickItem* joinBtn = nullptr;
    QQuickItem* managerBtn = nullptr;
    QQuickItem* noSpeak = nullptr;
    QQuickItem* speak = nullptr;
    QQuickItem* setupObj = nullptr;
};

} // namespace UI

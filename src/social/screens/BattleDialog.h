#pragma once

#include "framework/json/Json.h"
#include "framework/ui/stack/UIBehaviour.h"
#include "social/screens/PlayerIconItem.h"
#include "toolkit/widgets/Toggle.h"

namespace UI {

/// An invitation to a battle, from a friend or a stranger: accepting sits down at the desk that the
/// server has made for it, refusing tells the inviter. A stranger's invitation offers to refuse strangers
/// from now on, whose invitations are then refused without a word.
class BattleDialog : public Lumo::UIBehaviour {
    Q_OBJECT
    Q_PROPERTY(UI::PlayerIconItem* player MEMBER player REQUIRED)
    Q_PROPERTY(QQuickItem* strangerNode MEMBER strangerNode REQUIRED)
    Q_PROPERTY(QQuickItem* friendNode MEMBER friendNode REQUIRED)
    Q_PROPERTY(Toolkit::Toggle* strangerSetting MEMBER strangerSetting REQUIRED)

public:
    /// "friend", the inviter's "user" record and the "desk" prepared.
    static void Show(const JObject& invitation);

    void OnUIShowArgs(const JObject& invitation);

    Q_INVOKABLE void OnAcceptClick();
    Q_INVOKABLE void OnRefuseClick();

private:
    static void Refuse(const JObject& invitation);
    bool IsFriend() const { return pInfo["friend"].OptBool(); }

    PlayerIconItem* player = nullptr;
    QQuickItem* strangerNode = nullptr;
    QQuickItem* friendNode = nullptr;
    Toolkit::Toggle* strangerSetting = nullptr;
    JObject pInfo;
};

} // namespace UI

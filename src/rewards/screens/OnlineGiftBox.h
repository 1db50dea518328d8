#pragma once

#include "rewards/model/OnlineGiftModule.h"
#include "toolkit/Node.h"
#include "toolkit/widgets/Image.h"
#include "toolkit/widgets/Label.h"

namespace UI {

/// One box of the online-time gifts: its minutes, whether it is taken, can be taken or waits, and the
/// press that takes it.
class OnlineGiftBox : public Toolkit::Node {
    Q_OBJECT
    Q_PROPERTY(Toolkit::Label* labTime MEMBER labTime REQUIRED)
    /// The state's word on the box's tag.
    Q_PROPERTY(Toolkit::Label* labState MEMBER labState REQUIRED)
    Q_PROPERTY(Toolkit::Image* sprIcon MEMBER sprIcon REQUIRED)
    Q_PROPERTY(QQuickItem* objLight MEMBER objLight REQUIRED)
    Q_PROPERTY(QQuickItem* objLizi MEMBER objLizi REQUIRED)
    Q_PROPERTY(Toolkit::Sprite sprClose MEMBER sprClose REQUIRED)
    Q_PROPERTY(Toolkit::Sprite sprOpen MEMBER sprOpen REQUIRED)
    /// Sways while the box can be taken.
    Q_PROPERTY(QQuickItem* uiTweener MEMBER UiTweener REQUIRED)
    /// The box's state, for the template's colours: 0 taken, 1 can be taken, 2 waits.
    Q_PROPERTY(int boxState READ BoxState NOTIFY boxStateChanged)

public:
    /// Shows the box at that place of the module's list.
    void Init(int index);
    void SetData();
    Q_INVOKABLE void OnGetRewardClick();

    /// The box shown, as the module now holds it; null past the end of the list.
    GameClient::OnlineBoxInfo* Info() const;

signals:
    void boxStateChanged();

private:
    int BoxState() const { return int(_state); }

    Toolkit::Label* labTime = nullptr;
    Toolkit::Label* labState = nullptr;
    Toolkit::Image* sprIcon = nullptr;
    QQuickItem* objLight = nullptr;
    QQuickItem* objLizi = nullptr;
    Toolkit::Sprite sprClose;
    Toolkit::Sprite sprOpen;
    QQuickItem* UiTweener = nullptr;
    int _index = -1;
    GameClient::OnlineGiftState _state = GameClient::OnlineGiftState::Default;
};

} // namespace UI

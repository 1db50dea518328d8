#pragma once

#include "rewards/model/OnlineGiftModule.h"
#include "toolkit/Node.h"
#include "toolkit/widgets/Label.h"

namespace UI {

/// Laid over the main menu's online-gift button: the time to the next box, or, with a glow, that one can
/// be taken.
class OnlineGiftButton : public Toolkit::Node {
    Q_OBJECT
    Q_PROPERTY(Toolkit::Label* labTime MEMBER labTime REQUIRED)
    Q_PROPERTY(QQuickItem* light MEMBER Light REQUIRED)

public:
    static inline OnlineGiftButton* instance = nullptr;

    ~OnlineGiftButton() override;

    void Show();
    void RedPoint(bool change);

    /// The countdown shows: no box can be taken.
    bool IsStart = false;

private:
    void Awake() override;
    void Tick();
    /// The box counted toward, as the module now holds it; null when it has gone with a new list.
    GameClient::OnlineBoxInfo* CurrentBoxInfo() const;
    void ShowNumber(const GameClient::OnlineBoxInfo& box);

    Toolkit::Label* labTime = nullptr;
    QQuickItem* Light = nullptr;
    /// The id of the box counted toward, or none.
    std::optional<int> _current;
};

} // namespace UI

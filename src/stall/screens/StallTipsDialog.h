#pragma once

#include "framework/ui/stack/UIBehaviour.h"
#include "stall/model/StallDeskInfo.h"
#include "toolkit/widgets/Button.h"
#include "toolkit/widgets/Label.h"

namespace UI {

/// A stall desk's terms as they stand: clock, stake and guessing, and the ready button. It follows the
/// master's changes and closes when the game starts.
class StallTipsDialog : public Lumo::UIBehaviour {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* changeTimeObj MEMBER changeTimeObj)
    Q_PROPERTY(Toolkit::Button* sprBtn MEMBER sprBtn REQUIRED)
    Q_PROPERTY(Toolkit::Label* vsTimeText MEMBER vsTimeText REQUIRED)
    Q_PROPERTY(Toolkit::Label* stepTimeText MEMBER stepTimeText REQUIRED)
    Q_PROPERTY(Toolkit::Label* countDownTimeText MEMBER countDownTimeText REQUIRED)
    Q_PROPERTY(Toolkit::Label* coinText MEMBER coinText REQUIRED)
    Q_PROPERTY(Toolkit::Label* isGuessText MEMBER isGuessText REQUIRED)

public:
    static void show(std::shared_ptr<GameClient::StallDeskInfo> info);

    void OnUIShowArgs(std::shared_ptr<GameClient::StallDeskInfo> info);
    void SetData();
    Q_INVOKABLE void OnReadyClick();

    /// The ready button does nothing while set: the player is ready, or the game runs.
    bool isReady = false;

private:
    void ShowReady();

    std::shared_ptr<GameClient::StallDeskInfo> _info;
    QQuickItem* changeTimeObj = nullptr;
    Toolkit::Button* sprBtn = nullptr;
    Toolkit::Label* vsTimeText = nullptr;
    Toolkit::Label* stepTimeText = nullptr;
    Toolkit::Label* countDownTimeText = nullptr;
    Toolkit::Label* coinText = nullptr;
    Toolkit::Label* isGuessText = nullptr;
};

} // namespace UI

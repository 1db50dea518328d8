#pragma once

#include "framework/ui/stack/UIBehaviour.h"
#include "rewards/screens/TimeBox.h"
#include "toolkit/widgets/Label.h"

#include <QPointer>

namespace Lumo {
class UIGroup;
}

namespace UI {

/// The older screen of the time gifts: the gift due next, its hours and its coins, and the button that
/// takes it in its hours.
class GiftDialog : public Lumo::UIBehaviour {
    Q_OBJECT
    Q_PROPERTY(Toolkit::Label* coinLabel MEMBER coinLabel REQUIRED)
    Q_PROPERTY(Toolkit::Label* getLabel MEMBER getLabel REQUIRED)
    Q_PROPERTY(Toolkit::Label* timeLabel MEMBER timeLabel REQUIRED)
    Q_PROPERTY(QQuickItem* lunchObj MEMBER lunchObj REQUIRED)
    Q_PROPERTY(QQuickItem* dinnerObj MEMBER dinnerObj REQUIRED)

public:
    static inline const QStringList UINames{"UI/AlphaBG", "UI/GiftDialog"};

    static void Show();

    void OnUIShow() override;
    void OnUIClose() override;
    Q_INVOKABLE void OnGetClick();

    /// What is shown; 0 until the state has come.
    int coinNum = 0;
    /// None until the state has come.
    std::optional<GiftTime> giftTime;

private:
    void CheckDataAndShow(const GiftTime& time);

    Toolkit::Label* coinLabel = nullptr;
    Toolkit::Label* getLabel = nullptr;
    Toolkit::Label* timeLabel = nullptr;
    QQuickItem* lunchObj = nullptr;
    QQuickItem* dinnerObj = nullptr;
};

} // namespace UI

#pragma once

#include "framework/ui/stack/UIBehaviour.h"
#include "rewards/screens/OnlineGiftBox.h"
#include "toolkit/widgets/Image.h"
#include "toolkit/widgets/Label.h"

#include <QPointer>
#include <QQmlListProperty>

namespace UI {

/// The online-time boxes in a row, with a bar that fills toward the next.
class OnlineGiftDialog : public Lumo::UIBehaviour {
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<UI::OnlineGiftBox> giftBoxes READ BoxList REQUIRED)
    /// The bar's fill.
    Q_PROPERTY(Toolkit::Image* slider MEMBER Slider REQUIRED)
    Q_PROPERTY(Toolkit::Label* labTime MEMBER labTime REQUIRED)

public:
    static inline const QStringList UINames{"UI/AlphaBG", "UI/OnlineGiftDialog"};
    /// Null while the dialog is closed.
    static inline QPointer<Lumo::UIGroup> Group;

    /// Opens the dialog once there are boxes to show; without any, it asks the server first.
    static void Show();

    void OnUIShow() override;
    void OnUIClose() override;

private:
    QQmlListProperty<OnlineGiftBox> BoxList() { return {this, &GiftBoxes}; }
    void SetData();
    void Tick();
    void ShowProgress(qint64 seconds, qint64 of);
    GameClient::OnlineBoxInfo* CurrentBoxInfo() const;

    QList<OnlineGiftBox*> GiftBoxes;
    Toolkit::Image* Slider = nullptr;
    Toolkit::Label* labTime = nullptr;
    /// The id of the box the bar counts toward.
    std::optional<int> _current;
};

} // namespace UI

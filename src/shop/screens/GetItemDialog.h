#pragma once

#include "framework/ui/list/SimpleScroller.h"
#include "framework/ui/stack/UIBehaviour.h"
#include "shop/screens/CommonItemIcon.h"

#include <QQmlListProperty>

namespace UI {

/// Tells the player what they have just received. The goods are in the bag already.
class GetItemDialog : public Lumo::UIBehaviour {
    Q_OBJECT
    Q_PROPERTY(Toolkit::Label* labTitle MEMBER labTitle REQUIRED)
    /// The row for up to four items.
    Q_PROPERTY(QQmlListProperty<UI::CommonItemIcon> itemList READ ItemList REQUIRED)
    /// The list for more.
    Q_PROPERTY(SimpleScroller* scorller MEMBER scorller REQUIRED)
    Q_PROPERTY(QQuickItem* goLoopList MEMBER goLoopList REQUIRED)
    Q_PROPERTY(QQuickItem* goSimpleItems MEMBER goSimpleItems REQUIRED)

public:
    static inline const QStringList UINames{"UI/AlphaBG", "UI/GetItemDialog"};

    /// `confirmAction` runs once the dialog has closed.
    static void Show(const QString& title, std::vector<GameClient::ItemInfo> list,
                     Toolkit::Callback<> confirmAction = {});

    void OnUIShowArgs(const QString& title, const std::vector<GameClient::ItemInfo>& list,
                      const Toolkit::Callback<>& confirmAction);
    Q_INVOKABLE void OnConfirmClick();

private:
    QQmlListProperty<CommonItemIcon> ItemList() { return {this, &itemList}; }
    void SetSimpleItems();

    Toolkit::Label* labTitle = nullptr;
    QList<CommonItemIcon*> itemList;
    SimpleScroller* scorller = nullptr;
    QQuickItem* goLoopList = nullptr;
    QQuickItem* goSimpleItems = nullptr;
    std::vector<GameClient::ItemInfo> listReward;
    Toolkit::Callback<> _confirmAction;
};

} // namespace UI

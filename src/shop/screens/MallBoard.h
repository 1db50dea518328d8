#pragma once

#include "framework/ui/stack/UIBehaviour.h"
#include "framework/ui/widgets/TabBtn.h"
#include "toolkit/widgets/Label.h"

#include <QQmlListProperty>

namespace UI {

/// The mall: skins, props, and coins and bamboo, one bottom tab each.
///
/// Every row but a bamboo pack is an offer of the shop's catalogue, bought from the game server; a pack is
/// sold for money, through the platform service and the store.
class MallBoard : public Lumo::SingleUiBehaviour<MallBoard> {
    Q_OBJECT
    /// By tab index; each tab's argument is its index.
    Q_PROPERTY(QQmlListProperty<UI::TabBtn> tags READ TagList REQUIRED)
    /// The pages, in the order of their tabs.
    Q_PROPERTY(QQmlListProperty<QQuickItem> pages READ PageList REQUIRED)
    Q_PROPERTY(Toolkit::Label* labPayTitle MEMBER labPayTitle REQUIRED)

public:
    enum Tab { SkinTab = 0, PropTab = 1, PayTab = 2 };
    enum PayTabs { CoinTab = 0, BambooTab = 1 };

    static inline const QStringList UINames{"UI/MallBoard", "UI/TopPanel"};

    /// The single way in; a second call while the mall is open switches it instead.
    static void Show(int index, int childIndex);
    /// The top bar's counters: the coins or the bamboo of the pay page.
    static void ShowPurse(int childIndex);

    void OnUIShowArgs(int index, int childIndex);
    void OnUIResume(bool fromCover) override;
    void SwitchTab(int index, int childIndex);

    int index = SkinTab;
    /// The pay page's sub-tab.
    int childIndex = CoinTab;

private:
    QQmlListProperty<TabBtn> TagList() { return {this, &Tags}; }
    QQmlListProperty<QQuickItem> PageList() { return {this, &pages}; }
    void SetData();
    void OnTabClick(bool isOn, const QString& arg);

    QList<TabBtn*> Tags;
    QList<QQuickItem*> pages;
    Toolkit::Label* labPayTitle = nullptr;
};

} // namespace UI

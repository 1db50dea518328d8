#pragma once

#include "framework/ui/list/SimpleScroller.h"
#include "framework/ui/widgets/LoadingItem.h"
#include "framework/ui/widgets/TabBtn.h"
#include "toolkit/Node.h"

#include <QQmlListProperty>

namespace UI {

/// The mall's coins and bamboo, a sub-tab each.
class PayPage : public Toolkit::Node {
    Q_OBJECT
    Q_PROPERTY(SimpleScroller* scroller MEMBER Scroller REQUIRED)
    Q_PROPERTY(UI::LoadingItem* loading MEMBER loading REQUIRED)
    /// 0 coins, 1 bamboo; each tab's argument is its number.
    Q_PROPERTY(QQmlListProperty<UI::TabBtn> tabs READ TabList REQUIRED)

public:
    /// The page while it is shown.
    static inline PayPage* instance = nullptr;

    ~PayPage() override;

    void SwitchTab(int index);
    /// Lists the coins again, after a claim that changes which offers show.
    void Refresh();
    void RefreshBamboo();

    int index = 0;

private:
    QQmlListProperty<TabBtn> TabList() { return {this, &Tabs}; }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTabClick(bool isOn, const QString& arg);
    template <class Rows>
    void SetDatas(const Rows& rows);

    SimpleScroller* Scroller = nullptr;
    LoadingItem* loading = nullptr;
    QList<TabBtn*> Tabs;
    /// The work of the sub-tab shown: a list that comes late for another sub-tab is dropped.
    Toolkit::Lifetime _listing{this};
};

} // namespace UI

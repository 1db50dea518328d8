#pragma once

#include "framework/ui/stack/UIBehaviour.h"
#include "framework/ui/widgets/TabBtn.h"
#include "toolkit/widgets/Label.h"

namespace UI {

/// Donating desks to the stall: how many and for how long, at the price of the tables, which the server
/// charges.
class StallBuyDeskDialog : public Lumo::UIBehaviour {
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<UI::TabBtn> numTabBtnS READ NumTabs REQUIRED)
    Q_PROPERTY(QQmlListProperty<UI::TabBtn> dayNumBtnS READ DayTabs REQUIRED)
    Q_PROPERTY(Toolkit::Label* coinNum MEMBER CoinNum REQUIRED)
    Q_PROPERTY(QQuickItem* buyBtn MEMBER buyBtn REQUIRED)
    Q_PROPERTY(QQuickItem* noBuyBtn MEMBER noBuyBtn REQUIRED)

public:
    static void show(int id);

    void OnUIShowArgs(int stallID);
    void OnTabClick(bool isOn, const QString& arg);
    void OnDayClick(bool isOn, const QString& arg);
    void Init();
    Q_INVOKABLE void OnBuyClick();

    /// Desks and days chosen; 0 for none yet.
    int Num = 0;
    int Day = 0;
    int Id = 0;

private:
    QQmlListProperty<TabBtn> NumTabs() { return {this, &numTabBtnS}; }
    QQmlListProperty<TabBtn> DayTabs() { return {this, &dayNumBtnS}; }

    QList<TabBtn*> numTabBtnS;
    QList<TabBtn*> dayNumBtnS;
    Toolkit::Label* CoinNum = nullptr;
    QQuickItem* buyBtn = nullptr;
    QQuickItem* noBuyBtn = nullptr;
};

} // namespace UI

#pragma once

#include "framework/json/Json.h"
#include "framework/ui/list/SimpleScroller.h"
#include "framework/ui/stack/UIBehaviour.h"
#include "framework/ui/stack/UIGroup.h"
#include "framework/ui/widgets/TabBtn.h"
#include "toolkit/Signal.h"

#include <QPointer>
#include <QQmlListProperty>

namespace UI {

/// The choice of a province and a city of China, from the list that ships with the game. Confirming
/// keeps and uploads it; closing keeps the old one.
class LocationDialog : public Lumo::SingleUiBehaviour<LocationDialog> {
    Q_OBJECT
    /// The province tab and the city tab, whose arguments are "1" and "2".
    Q_PROPERTY(QQmlListProperty<UI::TabBtn> tabBtns READ TabBtns REQUIRED)
    Q_PROPERTY(SimpleScroller* scrollerProvince MEMBER scrollerProvince REQUIRED)
    Q_PROPERTY(SimpleScroller* scrollerCity MEMBER scrollerCity REQUIRED)

public:
    /// The provinces in the order of the list, each with its cities.
    using Map = std::vector<std::pair<QString, QStringList>>;

    /// Null while the dialog is closed.
    static inline QPointer<Lumo::UIGroup> Group;
    /// The list shown: 1 the provinces, 2 the cities.
    static inline int Type = 1;

    static void Show();
    /// The provinces of the list without the four municipalities, which follow as one province of
    /// their own. Provinces without cities, and entries that are not what they should be, are left out.
    static Map BuildMap(const JToken& list);

    void OnUIShow() override;
    void OnUIClose() override;

    void ToggleClickedCallback(bool isOn, const QString& index);
    void RefreshList();
    void SetDefaultCityByProvince();
    /// The cities of that province; none for a province that the list does not have.
    std::optional<QStringList> SearchInMap(const QString& province) const;
    Q_INVOKABLE void OnComfirmClick();

    // What the cells do.
    void ChooseProvince(const QString& province);
    void ChooseCity(const QString& city);

    Map map;
    QString curProvince;
    QString curCity;
    /// The visible cells light up when they show the current choice.
    Toolkit::Signal<QString> provinceHighLight;
    Toolkit::Signal<QString> cityHighLight;

private:
    QQmlListProperty<TabBtn> TabBtns() { return {this, &tabBtns}; }
    void TakeStoredChoice();

    QList<TabBtn*> tabBtns;
    SimpleScroller* scrollerProvince = nullptr;
    SimpleScroller* scrollerCity = nullptr;
};

} // namespace UI

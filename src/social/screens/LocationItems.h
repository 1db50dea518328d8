#pragma once

#include "framework/ui/list/SimpleCellView.h"
#include "toolkit/widgets/Label.h"

namespace UI {

/// A place of the location picker: a province, or a city of the current province. It is lit while it is
/// the current choice.
class LocationItem : public CellOf<QString> {
    Q_OBJECT
    Q_PROPERTY(Toolkit::Label* label MEMBER label REQUIRED)
    Q_PROPERTY(QQuickItem* highLight MEMBER highLight REQUIRED)

public:
    void HighLight(const QString& name) { highLight->setVisible(name == Data()); }

protected:
    void Show(const QString& name, const QString& current);

    Toolkit::Label* label = nullptr;
    QQuickItem* highLight = nullptr;
};

class ProvinceItem : public LocationItem {
    Q_OBJECT

public:
    Q_INVOKABLE void OnProvinceClick();

private:
    void Fill(const QString& province) override;
};

class CityItem : public LocationItem {
    Q_OBJECT

public:
    Q_INVOKABLE void OnCityClick();

private:
    void Fill(const QString& city) override;
};

} // namespace UI

/*
 * Draws the cells of the two location lists and reports their clicks to the open LocationDialog.
 * On filling, a cell lights itself if it is the current choice and subscribes to the dialog's
 * signal, so that a later choice relights it.
 */
#include "social/screens/LocationItems.h"

#include "social/screens/LocationDialog.h"

namespace UI {

static const Toolkit::QmlType<ProvinceItem> provinceType("ProvinceItem");
static const Toolkit::QmlType<CityItem> cityType("CityItem");

void LocationItem::Show(const QString& name, const QString& current) {
    label->SetText(name);
    HighLight(current);
}

void ProvinceItem::Fill(const QString& province) {
    LocationDialog* dialog = LocationDialog::Ins;
    Show(province, dialog ? dialog->curProvince : QString());
    // The handler compares the chosen name with the cell's present data, so a cell refilled with
    // another province answers for the new one.
    if (dialog)
        dialog->provinceHighLight.Add({this, [this](const QString& name) { HighLight(name); }});
}

void ProvinceItem::OnProvinceClick() {
    if (LocationDialog::Ins)
        LocationDialog::Ins->ChooseProvince(Data());
}

void CityItem::Fill(const QString& city) {
    LocationDialog* dialog = LocationDialog::Ins;
    Show(city, dialog ? dialog->curCity : QString());
    if (dialog)
        dialog->cityHighLight.Add({this, [this](const QString& name) { HighLight(name); }});
}

void CityItem::OnCityClick() {
    if (LocationDialog::Ins)
        LocationDialog::Ins->ChooseCity(Data());
}

} // namespace UI

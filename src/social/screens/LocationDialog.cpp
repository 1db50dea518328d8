/*
 * Lets the player pick a province and then a city. Opening reads the shipped list into map, takes
 * over the stored place and shows the first tab; the tabs switch Type, and RefreshList draws the
 * matching list. Cells call ChooseProvince and ChooseCity, which change curProvince and curCity
 * and signal the cells to relight. Nothing is stored until OnComfirmClick.
 */
#include "social/screens/LocationDialog.h"

#include "client/core/Client.h"
#include "client/core/ModMenu.h"
#include "framework/text/LResources.h"
#include "social/model/PlayerModule.h"
#include "toolkit/Log.h"

namespace UI {

using GameClient::Client;

static const Toolkit::QmlType<LocationDialog> qmlType("LocationDialog");

namespace {

const QString Municipalities = "直辖市";
// These are skipped where the list has them as provinces and come back as the cities of one added
// province.
const QStringList MunicipalityCities{"北京", "上海", "重庆", "天津"};
/// What the player's location is while none has been chosen.
const QString Nowhere = "全国";

// A missing asset gives an empty token, from which BuildMap still makes a map with the
// municipalities.
JToken ReadList() {
    const auto asset = Tessel::Localization::LResources::Load<TextAsset>("Location");
    if (!asset) {
        Toolkit::Log::Error("The list of locations is missing");
        return {};
    }
    return JToken::OptParse(asset->Text());
}

} // namespace

void LocationDialog::Show() {
    Group = ModMenu::Ins->Overlay({"UI/AlphaBG", "UI/LocationDialog"});
}

// From 北京, 广东 with 广州 and 深圳, and a province without children, the result is 广东 with its two
// cities, then 直辖市 with the four municipalities.
LocationDialog::Map LocationDialog::BuildMap(const JToken& list) {
    Map map;
    for (const JToken& entry : list.OptArray()) {
        const JObject province = entry.OptObject();
        const std::optional<QString> name = province["label"].GetString();
        if (!name || name->isEmpty() || MunicipalityCities.contains(*name))
            continue;
        QStringList cities;
        for (const JToken& city : province["children"].OptArray()) {
            if (const std::optional<QString> cityName = city.OptObject()["label"].GetString())
                cities.append(*cityName);
        }
        if (!cities.isEmpty())
            map.emplace_back(*name, cities);
    }
    // Added whatever the list holds, so the map is never empty and TakeStoredChoice can take its
    // front.
    map.emplace_back(Municipalities, MunicipalityCities);
    return map;
}

void LocationDialog::OnUIShow() {
    SingleUiBehaviour::OnUIShow();
    for (TabBtn* tab : tabBtns)
        tab->onActiveChange.Add(
            {this, [this](bool isOn, const QString& arg) { ToggleClickedCallback(isOn, arg); }});
    // The map and the current choice must be ready before a tab turns on, because its callback
    // draws the list from both.
    map = BuildMap(ReadList());
    TakeStoredChoice();
    // A tab that is already on is handled by a direct call, so the first list is drawn in either
    // case.
    if (tabBtns[0]->isActived)
        ToggleClickedCallback(true, tabBtns[0]->customArg);
    else
        tabBtns[0]->SetActive(true);
    Client::Ins->Player->SetShowLocalTip(false);
}

void LocationDialog::OnUIClose() {
    SingleUiBehaviour::OnUIClose();
    // Drops the cells' handlers, so that a later opening starts with none.
    provinceHighLight.Clear();
    cityHighLight.Clear();
    Group = nullptr;
}

// A stored place that the list does not know, or that is not a province and a city, starts the choice
// at the first province, which is what a player who has not chosen sees.
void LocationDialog::TakeStoredChoice() {
    const QString local = Client::Ins->Player->Local();
    const QStringList parts = local.split('|');
    // "广东|深圳" splits into a province and a city. 全国 has no bar, gives one part and falls through
    // to the default.
    const std::optional<QStringList> cities = parts.size() == 2 ? SearchInMap(parts[0]) : std::nullopt;
    if (local != Nowhere && cities) {
        curProvince = parts[0];
        // A known province with an unknown city keeps the province and takes its first city.
        curCity = cities->contains(parts[1]) ? parts[1] : cities->value(0);
        return;
    }
    curProvince = map.front().first;
    SetDefaultCityByProvince();
}

void LocationDialog::ToggleClickedCallback(bool isOn, const QString& index) {
    // Switching tabs reports the one going off as well; only the one coming on chooses the list.
    if (!isOn)
        return;
    bool ok = false;
    Type = index.toInt(&ok);
    RefreshList();
}

void LocationDialog::RefreshList() {
    scrollerProvince->setVisible(Type == 1);
    scrollerCity->setVisible(Type == 2);
    // The signal of the list going out of sight is cleared, since its cells subscribe again
    // whenever they are filled. Otherwise handlers would pile up with each switch.
    if (Type == 2) {
        scrollerCity->SetDatas(SearchInMap(curProvince).value_or(QStringList()));
        provinceHighLight.Clear();
        cityHighLight(curCity);
    } else if (Type == 1) {
        QStringList provinces;
        for (const auto& [province, cities] : map)
            provinces.append(province);
        scrollerProvince->SetDatas(provinces);
        cityHighLight.Clear();
        provinceHighLight(curProvince);
    }
}

void LocationDialog::SetDefaultCityByProvince() {
    // An unknown province gives an empty city name.
    curCity = SearchInMap(curProvince).value_or(QStringList()).value(0);
}

std::optional<QStringList> LocationDialog::SearchInMap(const QString& province) const {
    for (const auto& [name, cities] : map)
        if (name == province)
            return cities;
    return std::nullopt;
}

void LocationDialog::ChooseProvince(const QString& province) {
    // The province must be set before the default city is looked up and before the city tab turns
    // on, as both read it.
    curProvince = province;
    provinceHighLight(province);
    SetDefaultCityByProvince();
    tabBtns[1]->SetActive(true);
}

void LocationDialog::ChooseCity(const QString& city) {
    curCity = city;
    cityHighLight(city);
}

void LocationDialog::OnComfirmClick() {
    Client::Ins->Player->ChangeLocal(curProvince, curCity);
    Close();
}

} // namespace UI

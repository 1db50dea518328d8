/*
 * Fills the prop list one frame after its page is enabled, and the skin list whenever a kind is
 * chosen. SkinPage passes its tab's argument to the shop as a SkinType and keeps the chosen
 * position in index for the next time it is enabled.
 */
#include "shop/screens/PropPage.h"

#include "client/core/Client.h"
#include "shop/model/ShopModule.h"
#include "toolkit/FrameLoop.h"

namespace UI {

using namespace GameClient;

static const Toolkit::QmlType<PropPage> propType("PropPage");
static const Toolkit::QmlType<SkinPage> skinType("SkinPage");

void PropPage::OnEnable() {
    Toolkit::NextFrame({WhileEnabled(), [this] { Scroller->SetDatas(Client::Ins->Shop->PropShopDataList); }});
}

SkinPage::~SkinPage() {
    if (instance == this)
        instance = nullptr;
}

void SkinPage::Awake() {
    for (TabBtn* tab : Tags)
        tab->onActiveChange.Add({this, [this](bool isOn, const QString& arg) { OnTabClick(isOn, arg); }});
}

void SkinPage::OnEnable() {
    SwitchTab(index);
}

void SkinPage::SwitchTab(int index) {
    this->index = std::clamp(index, 0, int(Tags.size()) - 1);
    TabBtn* tab = Tags[this->index];
    // A tab already active is loaded here directly, without waiting for a change event.
    if (tab->isActived)
        OnTabClick(true, tab->customArg);
    else
        tab->SetActive(true);
}

void SkinPage::OnTabClick(bool isOn, const QString& arg) {
    if (!isOn)
        return;
    const auto type = static_cast<SkinType>(arg.toInt());
    Scroller->SetDatas(Client::Ins->Shop->GetSkinItemData(type));
}

} // namespace UI

/*
 * Shows an advert over the item after a delay and takes it down on disable; `type` picks the kind,
 * and `Other` does neither.
 */
#include "shop/screens/ShowFloatNativeAds.h"

#include "client/core/Client.h"
#include "shop/model/AdsModule.h"
#include "toolkit/FrameLoop.h"

using GameClient::Client;

static const Toolkit::QmlType<ShowFloatNativeAds> qmlType("ShowFloatNativeAds");

void ShowFloatNativeAds::OnEnable() {
    // WhileEnabled() ties the wait to the item, so that no advert comes up after OnDisable.
    Toolkit::Delay(waitTime, {WhileEnabled(), [this] { Show(); }});
}

void ShowFloatNativeAds::Show() {
    if (!Client::Ins)
        return;
    if (type == NativeAds)
        Client::Ins->Ads->ShowNative(Item(), "");
    else if (type == FloatAds)
        Client::Ins->Ads->ShowFloat(Item(), "");
}

void ShowFloatNativeAds::OnDisable() {
    if (!Client::Ins)
        return;
    if (type == NativeAds)
        Client::Ins->Ads->HideNative();
    else if (type == FloatAds)
        Client::Ins->Ads->HideFloat();
}

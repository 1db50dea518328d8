/*
 * Passes advert requests from screens to the native side and runs the house adverts on TV.
 * Banners, interstitials, native and float adverts are first checked against the player's ad-free
 * state, while videos and boxes go straight through. House adverts take another path: `Ready`
 * creates `keruAds` on TV only, and the methods that use it do nothing while it is null.
 */
#include "shop/model/AdsModule.h"

#include "client/core/Client.h"
#include "client/core/ClientConfig.h"
#include "framework/ui/dialogs/CommonTip.h"
#include "framework/ui/dialogs/WaitTip.h"
#include "platform/bridge/NativeModule.h"
#include "shop/model/VipModule.h"
#include "shop/screens/KeruAdDialog.h"
#include "social/model/PlayerModule.h"
#include "toolkit/Stage.h"

namespace GameClient {

using namespace Toolkit;

namespace {

NativeModule& Native() {
    return *Client::Ins->Native;
}

// Asked anew at each request, so VIP or ad-free time gained during play counts from the next
// advert on.
bool IsAdFree() {
    return Client::Ins->VIP->IsVip() || Client::Ins->Player->RemoveAdv > 0;
}

bool CheckRect(const QQuickItem* rect, const char* operation) {
    if (!rect)
        Log::Error("[AdModule]:{0} Rect is NULL", operation);
    return rect != nullptr;
}

} // namespace

void AdsModule::Init(const JObject&, Callback<> done) {
    // In this order, so that the start-up never waits for an advertising network.
    done();
    Native().InitAds();
}

void AdsModule::Ready() {
    if (!Client::Ins->Config->TVMode)
        return;
    keruAds = std::make_unique<GameClient::KeruAds>();
    keruAds->Init();
}

std::shared_ptr<GameClient::KeruAdInfo> AdsModule::KeruAdInfo() const {
    // Null in two cases: off TV, and on TV until a first advert has arrived.
    return keruAds ? keruAds->AdInfo : nullptr;
}

bool AdsModule::IsKeruAdReady() {
    return keruAds && keruAds->IsShow();
}

// Off TV it returns without calling `onReward`, so a caller must not wait for an answer there.
void AdsModule::ShowKeruAd(Callback<bool> onReward) {
    if (!keruAds)
        return;
    // An advert whose reward is still open is shown again at once; only a missing or rewarded one
    // costs a fetch.
    if (keruAds->AdInfo && !keruAds->AdInfo->IsRewarded) {
        UI::KeruAdDialog::Show(onReward);
        return;
    }
    UI::WaitTip::Show();
    keruAds->GetAd({this, [onReward](bool success, const std::shared_ptr<GameClient::KeruAdInfo>&,
                                     const QString& error) {
                        // The wait tip goes first on both outcomes, so it never stays over the
                        // dialog or the error.
                        UI::WaitTip::Hide();
                        if (success) {
                            UI::KeruAdDialog::Show(onReward);
                            return;
                        }
                        UI::CommonTip::Show(error);
                        if (onReward)
                            onReward(false);
                    }});
}

void AdsModule::CloseKeruAd() {
    if (keruAds)
        keruAds->GetAd();
}

void AdsModule::ShowBanner(const QString& placement) {
    if (!IsAdFree())
        Native().ShowBannerAds(placement);
}

void AdsModule::HideBanner() {
    // Hiding does not ask `IsAdFree`: an advert opened before the player became ad-free must still
    // go away.
    Native().HideBannerAds();
}

void AdsModule::ShowInter(const QString& placement, NativeHandler start, NativeHandler finish) {
    if (!IsAdFree())
        Native().ShowInterAds(placement, std::move(start), std::move(finish));
}

bool AdsModule::IsVideoReady(const QString& placement) {
    return Native().IsVideoAdsReady(placement);
}

void AdsModule::ShowVideo(const QString& placement, NativeHandler start, NativeHandler finish) {
    Native().ShowVideoAds(placement, std::move(start), std::move(finish));
}

void AdsModule::ShowNative(const QQuickItem* rect, const QString& placement) {
    // The ad-free check comes first, so a missing rect is logged only when an advert would really
    // have been shown.
    if (!IsAdFree() && CheckRect(rect, "ShowNative"))
        Native().ShowNativeAds(placement, GetCornerInfo(*rect));
}

void AdsModule::HideNative() {
    Native().HideNativeAds();
}

void AdsModule::ShowFloat(const QQuickItem* rect, const QString& placement) {
    if (!IsAdFree() && CheckRect(rect, "ShowFloat"))
        Native().ShowFloatAds(placement, GetCornerInfo(*rect));
}

void AdsModule::HideFloat() {
    Native().HideFloatAds();
}

void AdsModule::ShowBox(const QQuickItem* rect, const QString& placement) {
    if (CheckRect(rect, "ShowBox"))
        Native().ShowBoxAds(placement, GetCornerInfo(*rect));
}

void AdsModule::HideBox() {
    Native().HideBoxAds();
}

QString AdsModule::GetCornerInfo(const QQuickItem& rect) {
    // Taken in scene coordinates, so the position holds however deeply the item is nested. An item
    // at 100, 50 of size 400 by 100 in a window of 1000 by 500 gives 0.1, 0.1, 0.4 and 0.2.
    const QRectF pixels = rect.mapRectToScene({{}, rect.size()});
    const QSize window = Stage::Ins->Window().size();
    return Format("{0}|{1}|{2}|{3}", pixels.x() / window.width(), pixels.y() / window.height(),
                  pixels.width() / window.width(), pixels.height() / window.height());
}

void AdsModule::UpdateAdsConfig() {
    // Only hands the flag on; the methods here that show adverts ask `IsAdFree` instead.
    Native().UpdateAdsConfig({{"IsRemoveAds", IsRemoveAds}});
}

} // namespace GameClient

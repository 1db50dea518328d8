#pragma once

#include "client/core/BaseModule.h"
#include "platform/bridge/NativeDelegate.h"
#include "shop/model/KeruAds.h"

class QQuickItem;

namespace GameClient {

/// Asks the Java side for adverts, except for a player who is VIP or has ad-free time. Rewarded videos
/// and box adverts are for everyone. Screens show full-screen adverts through `UI::AdService`.
class AdsModule : public BaseModule {
public:
    static inline const QString OnlineGameOver = "OnlineGameOver";
    static inline const QString LocalGameOver = "LocalGameOver";
    static inline const QString QuitFromBoard = "QuitFromBoard";

    void Init(const JObject& data, Toolkit::Callback<> done) override;
    /// On TV, fetches the first house advert.
    void Ready() override;

    void ShowBanner(const QString& placement = {});
    void HideBanner();

    /// For an ad-free player neither handler runs.
    void ShowInter(const QString& placement, NativeHandler start, NativeHandler finish);
    bool IsVideoReady(const QString& placement);
    /// `finish` gets {"Status": watched to the end}.
    void ShowVideo(const QString& placement, NativeHandler start, NativeHandler finish);

    // Adverts that lie over an item of a screen.
    void ShowNative(const QQuickItem* rect, const QString& placement);
    void HideNative();
    void ShowFloat(const QQuickItem* rect, const QString& placement);
    void HideFloat();
    void ShowBox(const QQuickItem* rect, const QString& placement);
    void HideBox();
    /// Where the item is, as "left|top|width|height" in fractions of the window.
    static QString GetCornerInfo(const QQuickItem& rect);

    void UpdateAdsConfig();

    // The TV's house adverts; elsewhere these do nothing.

    /// The advert there is now; none before the first has come, and off TV.
    std::shared_ptr<GameClient::KeruAdInfo> KeruAdInfo() const;
    /// Outside the hours in which the configuration hides house adverts.
    bool IsKeruAdReady();
    /// Opens the advert's dialog, fetching one first when there is none or its reward is taken.
    /// `onReward` gets whether the reward was given; a failed fetch is told and gives false.
    void ShowKeruAd(Toolkit::Callback<bool> onReward = {});
    /// Fetches the next advert, as the dialog does when it closes.
    void CloseKeruAd();

    bool IsRemoveAds = false;
    /// None off TV.
    std::unique_ptr<GameClient::KeruAds> keruAds;
};

} // namespace GameClient

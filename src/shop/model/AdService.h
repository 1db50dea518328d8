#pragma once

#include "client/core/Services.h"
#include "framework/json/Json.h"

#include <map>

namespace UI {

/// Full-screen adverts as screens want them: with the music paused, the player told what went wrong,
/// and interstitials no more often than the configuration's "InterAd" allows.
class AdService : public IOnlyLoadService, public Toolkit::Owning {
public:
    /// Follows the configuration of the present client.
    void Load() override;

    /// Counts a chance for an interstitial, and tells whether this one is to be taken.
    bool CheckInter(const QString& placement);
    /// Neither callback runs when no advert is shown.
    void ShowInter(const QString& placement, Toolkit::Callback<> finishCb = {},
                   Toolkit::Callback<> startCb = {});

    /// `finishCb` gives the reward. It runs only when the video has been watched to its end and, with
    /// `needConnect`, once the player is logged in.
    void ShowVideo(bool needConnect, Toolkit::Callback<> finishCb, Toolkit::Callback<> startCb = {});

private:
    /// Chances since the last interstitial, by placement.
    std::map<QString, int> _interCount;
    /// Chances for each interstitial, by placement.
    std::optional<JObject> _interTargetCount;
};

} // namespace UI

/*
 * Wraps the adverts of `AdsModule` for screens. An interstitial first passes the count in
 * `CheckInter`, a video first has to be ready. Then the start handler pauses the music, and the
 * finish handler resumes it before the screen's callback runs.
 */
#include "shop/model/AdService.h"

#include "client/core/Client.h"
#include "client/core/ClientConfig.h"
#include "client/net/ConnectDialog.h"
#include "framework/text/LString.h"
#include "framework/ui/dialogs/CommonTip.h"
#include "framework/ui/media/AudioManager.h"
#include "shop/model/AdsModule.h"

namespace UI {

using namespace GameClient;
using Toolkit::Callback;

namespace {

// The handlers belong to the module, so the music comes back even if the screen that asked has closed.
NativeHandler PauseMusicThen(Callback<> startCb) {
    return {Client::Ins->Ads, [startCb](NativeAnswer) {
                AudioManager::Ins->VideoPlayStart();
                startCb();
            }};
}

NativeHandler ResumeMusicThen(std::function<void(bool watched)> then) {
    return {Client::Ins->Ads, [then](NativeAnswer answer) {
                AudioManager::Ins->VideoPlayCancel();
                // No answer, or one without a true "Status", counts as not watched.
                then(answer && (*answer)["Status"].OptBool());
            }};
}

} // namespace

void AdService::Load() {
    const Callback<> read(this,
                          [this] { _interTargetCount = (*Client::Ins->Config)["InterAd"].GetObject(); });
    read();
    // Read once now and again at each change, so new targets apply without a restart.
    Client::Ins->Config->OnChange.Add(read);
}

bool AdService::CheckInter(const QString& placement) {
    // Without "InterAd" or a placement nothing is counted and each chance is taken.
    if (!_interTargetCount || placement.isEmpty())
        return true;
    int& count = _interCount[placement];
    // With a target of 3, the first two chances give false; the third gives true and starts the
    // count again.
    if (++count < (*_interTargetCount)[placement].OptInt())
        return false;
    count = 0;
    return true;
}

void AdService::ShowInter(const QString& placement, Callback<> finishCb, Callback<> startCb) {
    if (!CheckInter(placement))
        return;
    Toolkit::Log::Info("[{0}] => ShowInter", placement);
    Client::Ins->Ads->ShowInter(placement, PauseMusicThen(startCb),
                                ResumeMusicThen([finishCb](bool) { finishCb(); }));
}

void AdService::ShowVideo(bool needConnect, Callback<> finishCb, Callback<> startCb) {
    if (!Client::Ins->Ads->IsVideoReady("")) {
        CommonTip::Show(LocalizedUtil::t(LString::No_Video_See));
        return;
    }
    // Copies the callbacks, because it runs long after `ShowVideo` has returned.
    const auto reward = [=](bool watched) {
        if (!watched)
            CommonTip::Show(LocalizedUtil::t(LString::UI_DAILYSIGNDIALOG_VIDEOPLAYFINISH_2));
        else if (needConnect)
            ConnectDialog::Show(finishCb);
        else
            finishCb();
    };
    Client::Ins->Ads->ShowVideo("", PauseMusicThen(startCb), ResumeMusicThen(reward));
}

} // namespace UI

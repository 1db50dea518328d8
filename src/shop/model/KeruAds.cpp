/*
 * Fetches house adverts from a web service, loads their pictures, claims their rewards and decides
 * by the clock whether adverts may show. GetAd and GetReward both post a Form through RequestAPI,
 * which boils each reply down to success, data and an error text. A fetched advert is held in
 * AdInfo; its picture and QR code come only with a separate call to LoadADTextureAysnc.
 * KeruAds::IsShow is independent of all this and reads only the configured hours.
 */
#include "shop/model/KeruAds.h"

#include "client/core/Client.h"
#include "client/core/ClientConfig.h"
#include "framework/store/HttpManager.h"
#include "framework/store/QRGenerator.h"
#include "framework/store/UResources.h"
#include "framework/store/WebAddress.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "framework/ui/dialogs/CommonTip.h"
#include "platform/bridge/NativeModule.h"
#include "toolkit/Files.h"
#include "toolkit/Format.h"
#include "toolkit/Log.h"
#include "toolkit/Time.h"

#include <QDateTime>

#include <cmath>

namespace GameClient {

using Tessel::Http::HttpManager;
using Tessel::Http::WebRequest;
using Tessel::Http::WWWForm;
using Tessel::Update::UResources;
namespace Log = Toolkit::Log;

namespace {

/// A web address from the service, or nothing: no other kind is fetched or drawn.
QString WebOnly(const QString& url, const char* what, int id) {
    // An empty address passes without a warning. Any other that is not on the web is logged and
    // emptied, which later steps take as nothing to fetch or draw.
    if (url.isEmpty() || Tessel::Http::WebAddress::IsHttp(QUrl(url)))
        return url;
    Log::Warning("The house advert {0} names a {1} that is not on the web", id, what);
    return {};
}

int Within(const JToken& value, int low, int high, const char* what) {
    // Read as a double so that a fraction is refused and not cut: 22.5 differs from its floor 22
    // and throws. Both bounds are themselves allowed.
    const double number = value.AsDouble();
    if (number != std::floor(number) || number < low || number > high)
        throw std::invalid_argument(
            Toolkit::Format("AdHideTime: {0} {1} is out of range", what, number).toStdString());
    return int(number);
}

} // namespace

// An advert --------------------------------------------------------------------------------------------

KeruAdInfo::KeruAdInfo(const JObject& json) {
    // ID is read first, since the warnings of WebOnly and the cache folder use it.
    ID = json["id"].AsInt();
    ADType = static_cast<KeruAdType>(json["type"].AsInt());
    ADUrl = WebOnly(json["url"].AsString(), "landing page", ID);
    ImageUrl = WebOnly(json["img"].AsString(), "picture", ID);
    IsRewarded = json["rewarded"].OptBool(false);
    texturePath = Toolkit::Format("{0}/ADImages/{1}/", Toolkit::Files::DataFolder(), ID);
}

JObject KeruAdInfo::ToJson() const {
    // Writes the keys that the constructor reads, so the result can be read back. The pictures are
    // left out and have to be loaded again.
    return {{"id", ID}, {"type", int(ADType)}, {"url", ADUrl}, {"img", ImageUrl}, {"rewarded", IsRewarded}};
}

void KeruAdInfo::GetReward(Toolkit::Callback<bool> onDone) {
    const WWWForm form = KeruAds::Form({{"adv_id", QString::number(ID)}});
    KeruAds::RequestAPI(form, Client::Ins->Config->HouseAdURL + "/api/Adv/get_adv_reward",
                        {this, [this, onDone](bool success, const JToken& data, QString error) {
                             bool given = false;
                             if (success) {
                                 // A successful reply may still lack a readable "reward"; that
                                 // counts as not given and gets its own error text.
                                 if (const std::optional<bool> reward = data["reward"].GetBool())
                                     given = *reward;
                                 else
                                     error = "The reward's answer cannot be read";
                             }
                             // Only a reward that the service gave counts as taken: a refusal before
                             // the player scanned the code leaves it to be claimed again.
                             if (given)
                                 IsRewarded = true;
                             else if (!error.isEmpty())
                                 UI::CommonTip::Show(error);
                             if (onDone)
                                 onDone(given);
                         }});
}

void KeruAdInfo::LoadADTextureAysnc(Toolkit::Callback<> onDone) {
    // With a picture in hand, or none to fetch, `onDone` runs before this method returns.
    if (ADTexture || ImageUrl.isEmpty()) {
        if (onDone)
            onDone();
        return;
    }
    UResources::LoadAssetAsync(texturePath, ImageUrl,
                               {this, [this, onDone](const WebRequest& download) {
                                    // A download without an error can still be something other
                                    // than a picture, so both are checked.
                                    const std::optional<Toolkit::Sprite> picture =
                                        download.Error.isEmpty() ? download.Texture() : std::nullopt;
                                    if (!picture) {
                                        Log::Error("Download Texture Fail! Error:{0}",
                                                   download.Error.isEmpty() ? "not a picture"
                                                                            : download.Error);
                                        // Drops the stored copy, so that a broken file is not
                                        // taken from the cache next time.
                                        UResources::RemoveAsset(texturePath, ImageUrl);
                                    } else {
                                        ADTexture = *picture;
                                        if (!ADUrl.isEmpty())
                                            QRCodeTexture = Tessel::QR::QRGenerator::EncodeString(ADUrl);
                                        // Saved only once it has proved to be a picture, under the
                                        // same folder and address that the load above asks for.
                                        UResources::SaveAsset(texturePath, ImageUrl, download);
                                    }
                                    if (onDone)
                                        onDone();
                                }});
}

// The hiding hours --------------------------------------------------------------------------------------

AdShowTime::AdShowTime(const JArray& jArray) {
    // For example, [[5, 1], [8, 20]] means Friday to Monday, from 8:00 up to 20:00.
    if (jArray.Count() != 2)
        throw std::invalid_argument("AdHideTime is not [[days], [hours]]");
    const JArray days = jArray[0].AsArray();
    const JArray hours = jArray[1].AsArray();
    if (days.Count() != 2 || hours.Count() != 2)
        throw std::invalid_argument("AdHideTime is not [[days], [hours]]");
    StartDay = Within(days[0], 0, 6, "day");
    EndDay = Within(days[1], 0, 6, "day");
    // 24 is allowed so that an end hour can cover the last hour of the day; the clock itself goes
    // no higher than 23.
    StartHour = Within(hours[0], 0, 24, "hour");
    EndHour = Within(hours[1], 0, 24, "hour");
}

bool AdShowTime::IsShow() {
    const auto position = [](int day) {
        // The place in a week that starts on Monday, where Sunday is 6. The constructor has
        // checked the range, so the day is found.
        return int(std::ranges::find(allWeekDays, day) - allWeekDays.begin());
    };
    const int i = position(StartDay);
    const int j = position(EndDay);
    // The list is a member and filled on each call; without the clear it would keep growing.
    weekDays.clear();
    // The range runs over the end of the week. From Friday (5) to Monday (1), i is 4 and j is 0:
    // the first insert gives 1, the second 5, 6, 0.
    if (j < i) {
        weekDays.insert(weekDays.end(), allWeekDays.begin(), allWeekDays.begin() + j + 1);
        weekDays.insert(weekDays.end(), allWeekDays.begin() + i, allWeekDays.end());
    } else {
        // Both ends count: from 1 to 5, i is 0 and j is 4, which gives 1, 2, 3, 4, 5.
        weekDays.insert(weekDays.end(), allWeekDays.begin() + i, allWeekDays.begin() + j + 1);
    }
    const QDateTime now = Toolkit::Time::LocalNow();
    // Qt numbers Monday 1 to Sunday 7; the remainder turns Sunday into 0, as in the configuration.
    const int today = now.date().dayOfWeek() % 7;
    const int hour = now.time().hour();
    // The end hour is left out: 8 to 20 hides from 8:00 through 19:59, and equal hours hide
    // nothing.
    const bool hidden =
        std::ranges::find(weekDays, today) != weekDays.end() && StartHour <= hour && hour < EndHour;
    return !hidden;
}

// The service -------------------------------------------------------------------------------------------

WWWForm KeruAds::Form(std::initializer_list<std::pair<QString, QString>> more) {
    WWWForm form{{"app_id", Client::Ins->Config->KeruAppID}, {"udid", NativeModule::GetDeviceID()}};
    // The extra fields follow the two common ones, such as "adv_id" for a reward.
    for (const auto& [name, value] : more)
        form.AddField(name, value);
    return form;
}

void KeruAds::RequestAPI(const WWWForm& form, const QString& url, OnReply onDone) {
    HttpManager::SimplePost(
        url, form, {Toolkit::Process(), [onDone](const QString& error, const WebRequest& reply) {
                        if (!error.isEmpty()) {
                            Log::Error("House advert: {0}", error);
                            onDone(false, JToken(), error);
                            return;
                        }
                        const std::optional<JObject> answer = JObject::Parse(reply.Text());
                        if (!answer) {
                            onDone(false, JToken(), LocalizedUtil::t(LString::KERU_AD_EMPTY_REPLY));
                            return;
                        }
                        const std::optional<int> code = (*answer)["code"].GetInt();
                        // A code that is missing or not a number leaves the optional empty, which
                        // does not equal 1, so it ends in the failure below.
                        if (code == 1) {
                            onDone(true, (*answer)["data"], "");
                            return;
                        }
                        const QString message = (*answer)["msg"].OptString();
                        onDone(false, JToken(),
                               message.isEmpty() ? LocalizedUtil::t(LString::KERU_AD_EMPTY_REPLY) : message);
                    }});
}

void KeruAds::GetAd(OnAd onDone) {
    RequestAPI(Form(), Client::Ins->Config->HouseAdURL + "/api/Adv/get_adv",
               {this, [this, onDone](bool success, const JToken& data, QString error) {
                    if (success) {
                        try {
                            // A broken record throws before the assignment, so AdInfo still holds
                            // the former advert.
                            AdInfo = std::make_shared<KeruAdInfo>(data.AsObject());
                        } catch (const std::exception& broken) {
                            Log::Warning("The house advert cannot be read: {0}",
                                         QString::fromUtf8(broken.what()));
                            // From here on a broken record is reported like a failed request.
                            success = false;
                            error = LocalizedUtil::t(LString::KERU_AD_EMPTY_REPLY);
                        }
                    }
                    // A failure hands over null, not the older advert that AdInfo may still hold.
                    if (onDone)
                        onDone(success, success ? AdInfo : nullptr, error);
                }});
}

bool KeruAds::IsShow() {
    const std::optional<JArray>& hours = Client::Ins->Config->AdHideTime;
    if (!hours)
        return true;
    try {
        // Built anew from the configuration on each call, so changed hours apply at the next
        // question.
        ShowTime.emplace(*hours);
    } catch (const std::exception& broken) {
        // Hours that cannot be read hide nothing.
        Log::Warning("{0}", QString::fromUtf8(broken.what()));
        ShowTime.reset();
        return true;
    }
    return ShowTime->IsShow();
}

} // namespace GameClient

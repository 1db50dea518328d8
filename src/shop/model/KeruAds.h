#pragma once

#include "framework/json/Json.h"
#include "framework/store/WWWForm.h"
#include "toolkit/Callback.h"
#include "toolkit/Sprite.h"

#include <memory>
#include <optional>
#include <vector>

namespace GameClient {

enum class KeruAdType { Install = 1, View = 2 };

/// One house advert: a picture, the address behind its QR code, and whether its reward was taken.
class KeruAdInfo : public Toolkit::Owning {
public:
    /// Throws JInvalidTypeException on a record without "id", "type", "url" or "img".
    explicit KeruAdInfo(const JObject& json);
    JObject ToJson() const;

    /// Claims the reward. `onDone` gets whether the service gave it; the player has been told why not.
    void GetReward(Toolkit::Callback<bool> onDone = {});
    /// Fetches the picture, or takes the cached copy, and draws the QR code. `onDone` runs either way.
    void LoadADTextureAysnc(Toolkit::Callback<> onDone = {});

    int ID = 0;
    KeruAdType ADType = KeruAdType::Install;
    /// Where the QR code leads; empty when the service named no web address.
    QString ADUrl;
    /// Empty when the service named no web address.
    QString ImageUrl;
    bool IsRewarded = false;
    Toolkit::Sprite ADTexture;
    Toolkit::Sprite QRCodeTexture;
    /// The folder of the cached picture, ending in a slash.
    QString texturePath;
};

/// The hours in which house adverts are hidden: [[first day, last day], [first hour, end hour]], the days
/// from 0 Sunday to 6 Saturday, the hours from 0 to 24.
class AdShowTime {
public:
    /// Throws std::invalid_argument on any other form, and on a day or an hour out of its range.
    explicit AdShowTime(const JArray& jArray);

    /// False within the hidden hours, by the device's clock.
    bool IsShow();

    int StartDay = 0;
    int EndDay = 0;
    int StartHour = 0;
    int EndHour = 0;
    static inline const std::vector<int> allWeekDays{1, 2, 3, 4, 5, 6, 0};
    std::vector<int> weekDays;
};

/// The TV's house adverts, from the maker's service.
class KeruAds : public Toolkit::Owning {
public:
    using OnAd = Toolkit::Callback<bool, std::shared_ptr<KeruAdInfo>, QString>;
    using OnReply = Toolkit::Callback<bool, JToken, QString>;

    void Init() { GetAd(); }
    /// On success the fetched advert becomes `AdInfo`; a failure keeps the one before.
    void GetAd(OnAd onDone = {});
    /// A form post to the service. `onDone` runs once: with the reply's "data" when its "code" is 1,
    /// else with the error text.
    static void RequestAPI(const Tessel::Http::WWWForm& form, const QString& url, OnReply onDone);
    /// The fields that every request carries.
    static Tessel::Http::WWWForm Form(std::initializer_list<std::pair<QString, QString>> more = {});

    /// Whether house adverts may show now: always, unless the configuration names hours to hide them.
    bool IsShow();

    /// None before the first advert has come.
    std::shared_ptr<KeruAdInfo> AdInfo;
    std::optional<AdShowTime> ShowTime;
};

} // namespace GameClient

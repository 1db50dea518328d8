#include "server/base/Address.h"
#include "server/base/Files.h"
#include "server/base/Refusal.h"
#include "server/base/Secrets.h"
#include "server/http/Page.h"
#include "server/http/Services.h"
#include "server/model/Activities.h"

namespace Server {
namespace {

constexpr int MaxFieldLength = 128;
/// Each fetch may keep a row for a device, and device ids cost nothing to invent.
constexpr int AdFetchesFromAddressInHour = 100;

/// One of the maker's own ads: what it is, and what its landing page says.
struct HouseAd {
    enum Kind { Install = 1, View = 2 };

    int Id;
    Kind Type;
    const char* Picture;
    const char* TitleZh;
    const char* TitleEn;
    const char* TextZh;
    const char* TextEn;
};

const std::vector<HouseAd>& HouseAds() {
    static const std::vector<HouseAd> ads{
        {1, HouseAd::Install, ":/server/ads/install.png", "在手机上下棋", "Play on your phone",
         "在手机上装好象棋，用同一台服务器，随时随地接着下。",
         "Install Xiangqi on your phone and go on playing on the same server, wherever you are."},
        {2, HouseAd::View, ":/server/ads/club.png", "棋社之夜", "Club night",
         "每周五晚上，局域网里的棋友一起来下棋。",
         "Every Friday night, the players of the network meet for a game."},
    };
    return ads;
}

const HouseAd* FindAd(int id) {
    const auto& ads = HouseAds();
    const auto found = std::ranges::find(ads, id, &HouseAd::Id);
    return found == ads.end() ? nullptr : &*found;
}

HttpResponse Success(const JToken& data) {
    return HttpResponse::Json({{"code", 1}, {"msg", ""}, {"data", data}});
}

HttpResponse Explain(const HttpRequest& request, const Message& reason) {
    return HttpResponse::Json({{"code", 0}, {"msg", reason.In(request.Speaks)}});
}

/// The app id that the operator's remote configuration gives the game, when it gives one.
void CheckAppId(World& world, const HttpRequest& request) {
    const QString expected = world.Config.Read()["config"]["KeruAppID"].OptString();
    Require(expected.isEmpty() || request.Fields.OptionalText("app_id", MaxFieldLength) == expected);
}

QString ServicesUrl(World& world, const HttpRequest& request) {
    return Address("http", request.Host, world.ServicesPort);
}

/// A new token of the device for the ad's landing page; the one before stops working. Like every token it
/// is kept as its digest.
QString NewVisitToken(World& world, const QString& device, int ad) {
    const QString token = Secrets::NewToken();
    world.Db.Run("INSERT INTO house_ad_visit (device, ad, token) VALUES (?, ?, ?) "
                 "ON CONFLICT (device, ad) DO UPDATE SET token = excluded.token",
                 {device, ad, Secrets::Digest(token)});
    return token;
}

bool Rewarded(World& world, const QString& device, int ad) {
    return world.Db.Number("SELECT rewarded FROM house_ad_visit WHERE device = ? AND ad = ?", {device, ad}) !=
           0;
}

// The first ad without a reward, so that a device sees each in turn.
HttpResponse GetAd(World& world, const HttpRequest& request) {
    CheckAppId(world, request);
    world.Senders.Take(1, {{"house ads to " + request.From.toString(), AdFetchesFromAddressInHour}},
                       world.Now());
    const QString device = request.Fields.Device("udid");
    const HouseAd* chosen = &HouseAds().front();
    for (const HouseAd& ad : HouseAds()) {
        if (!Rewarded(world, device, ad.Id)) {
            chosen = &ad;
            break;
        }
    }
    const QString services = ServicesUrl(world, request);
    return Success(JObject{
        {"id", chosen->Id},
        {"type", int(chosen->Type)},
        {"url", services + "/adv/page?t=" + NewVisitToken(world, device, chosen->Id)},
        {"img", QString("%1/adv/picture?id=%2").arg(services).arg(chosen->Id)},
        {"rewarded", Rewarded(world, device, chosen->Id)},
    });
}

HttpResponse GetAdReward(World& world, const HttpRequest& request) {
    CheckAppId(world, request);
    const QString device = request.Fields.Device("udid");
    const int ad = request.Fields.OptionalText("adv_id", MaxFieldLength).toInt();
    Require(FindAd(ad) != nullptr);
    const std::optional<Row> visit = world.Db.First(
        "SELECT visited, rewarded FROM house_ad_visit WHERE device = ? AND ad = ?", {device, ad});
    Require(visit && visit->Int("visited"), Messages::NothingEarned);
    Require(!visit->Int("rewarded"), Messages::AlreadyRewarded);
    world.Db.Run("UPDATE house_ad_visit SET rewarded = 1 WHERE device = ? AND ad = ?", {device, ad});
    return Success(JObject{{"reward", true}});
}

// Opened on the phone that scanned the code: the visit is what earns the TV its reward.
HttpResponse LandingPage(World& world, const HttpRequest& request) {
    const QString token = Secrets::Digest(request.Fields.OptionalText("t", MaxFieldLength));
    const std::optional<Row> visit = world.Db.First("SELECT ad FROM house_ad_visit WHERE token = ?", {token});
    Require(visit.has_value(), Messages::NothingEarned);
    world.Db.Run("UPDATE house_ad_visit SET visited = 1 WHERE token = ?", {token});
    const HouseAd& ad = *FindAd(visit->Int("ad"));
    return Page(
        request, "house_ad",
        {{"titleZh", ad.TitleZh}, {"titleEn", ad.TitleEn}, {"textZh", ad.TextZh}, {"textEn", ad.TextEn}});
}

HttpResponse Picture(const QByteArray& type, const QByteArray& bytes) {
    return {HttpResponse::Status::Ok, type, bytes};
}

HttpResponse AdPicture(World&, const HttpRequest& request) {
    const HouseAd* ad = FindAd(request.Fields.OptionalText("id", MaxFieldLength).toInt());
    Require(ad != nullptr);
    return Picture("image/png", ReadFile(ad->Picture));
}

HttpResponse ActivityPicture(World& world, const HttpRequest& request) {
    const auto picture =
        Activities(world).PictureOf(request.Fields.OptionalText("id", MaxFieldLength).toInt());
    Require(picture.has_value());
    return Picture(picture->Type, picture->Bytes);
}

HttpResponse NotFound(const HttpRequest&, const Message&) {
    return {HttpResponse::Status::NotFound, "text/plain", {}};
}

} // namespace

void AddRewardServices(HttpServer& http) {
    http.Post("/api/Adv/get_adv", GetAd, Explain);
    http.Post("/api/Adv/get_adv_reward", GetAdReward, Explain);
    http.Get("/adv/page", LandingPage, RefusalPage);
    http.Get("/adv/picture", AdPicture, NotFound);
    http.Get("/activity/picture", ActivityPicture, NotFound);
}

} // namespace Server

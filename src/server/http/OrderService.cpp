#include "server/base/Refusal.h"
#include "server/http/Services.h"
#include "server/model/Orders.h"
#include "server/model/Redeem.h"
#include "server/model/Rules.h"

// The platform service's products, orders and redeem codes. Its requests name a player and a device: the
// player is believed only when the device is theirs, or the one they last logged in on.

namespace Server {
namespace {

QString Named(const JObject& names, Language language) {
    static const char* const codes[] = {"zh", "zht", "en", "vi"};
    return names[codes[static_cast<int>(language)]].OptString();
}

/// What 1 bamboo costs, in yuan; a pack's bonus is what it gives beyond that.
constexpr double YuanForBamboo = 0.1;

JObject Record(const Product& product, Language language) {
    const QString name = Named(product.Names, language);
    JObject info{{"name", name},
                 {"desc", Named(product.Descriptions, language)},
                 {"img", product.Image},
                 {"type", product.IsConsumable() ? 0 : 1}};
    if (product.Of == Product::BambooPack) {
        info["bamboo"] = product.Bamboo;
        info["firstPay"] = product.FirstPurchase;
        info["bonus"] =
            product.FirstPurchase ? std::max(0, product.Bamboo - qRound(product.CnPrice / YuanForBamboo)) : 0;
    }
    if (product.Days > 0)
        info["days"] = product.Days;
    return {{"id", product.Id},
            {"name", name},
            {"payload", product.Payload()},
            {"info", info},
            {"usPrice", product.UsPrice},
            {"cnPrice", product.CnPrice},
            {"googlePlayID", product.StoreId},
            {"order", product.Order}};
}

/// The player named by "uid", when "udid" is a device of theirs. The game sends the id as a text.
std::optional<Player> PlayerOfDevice(World& world, const Params& params) {
    std::optional<qint64> id = params.Whole("uid");
    bool isNumber = false;
    if (const qint64 written = params.OptionalText("uid", 12).toLongLong(&isNumber); !id && isNumber)
        id = written;
    const QString device = params.OptionalDevice("udid");
    if (!id || device.isEmpty() || *id <= 0 || *id > std::numeric_limits<int>::max())
        return std::nullopt;
    return Player::OnDevice(world, static_cast<int>(*id), device);
}

Player RequirePlayerOfDevice(World& world, const Params& params) {
    const std::optional<Player> player = PlayerOfDevice(world, params);
    Require(player.has_value(), Messages::NotYourDevice);
    return *player;
}

JToken GetList(World& world, const Params& params, Language language) {
    const std::optional<Player> player = PlayerOfDevice(world, params);
    Orders orders(world);
    JArray list;
    // Without a player, the whole table, as a store lists it.
    for (const Product& product : world.Items.Products()) {
        if (!player || orders.MayBuy(*player, product))
            list.Add(Record(product, language));
    }
    return list;
}

JToken CreateOrder(World& world, const Params& params, Language) {
    const Player player = RequirePlayerOfDevice(world, params);
    const std::optional<Product> product = world.Items.FindProduct(params.Int("id"));
    Require(product.has_value(), Messages::NotForSale);
    // Goods are counted out per unit, so more than one would multiply them.
    Require(params.Int("count") == 1, Messages::OnlyOne);
    const Orders::Receipt receipt = Orders(world).Create(player, *product);
    return JObject{{"orderId", receipt.Id},
                   {"usPrice", product->UsPrice},
                   {"cnPrice", product->CnPrice},
                   {"ext", JObject{{"payToken", receipt.PayToken}}}};
}

JToken GetPayResult(World& world, const Params& params, Language) {
    const std::optional<Player> player = PlayerOfDevice(world, params);
    return player ? Orders(world).Waiting(*player) : JArray();
}

JToken Pay(World& world, const Params& params, Language) {
    Require(world.Config.Read()["samplePayments"].OptBool(true), Messages::PaymentsOff);
    Orders(world).Pay(params.Text("orderId", 1, 128), params.Text("payToken", 1, 128));
    return true;
}

JToken Restore(World& world, const Params& params, Language) {
    const Player player = RequirePlayerOfDevice(world, params);
    const std::optional<Product> product = world.Items.FindProduct(params.Int("id"));
    Require(product && !product->IsConsumable() && Orders(world).HasHad(player, product->Id) &&
                player.AdFreeSecondsLeft() > 0,
            Messages::NothingToRestore);
    return JObject{{"removeAds", player.AdFreeSecondsLeft()}};
}

using Action = JToken (*)(World&, const Params&, Language);

/// Parameters and result travel as {"P": ...}, as on the rest of the platform service.
HttpServer::Handler Api(Action action) {
    return [action](World& world, const HttpRequest& request) {
        const Params body = Params(JToken::OptParse(request.Content())).Object("P");
        const QString language = body.OptionalText("lang", 8);
        const Language speaks = language.isEmpty() ? request.Speaks : LanguageNamed(language);
        return HttpResponse::Json({{"P", action(world, body, speaks)}});
    };
}

HttpResponse Explain(const HttpRequest& request, const Message& reason) {
    using enum HttpResponse::Status;
    return HttpResponse::Json({{"E", reason.In(request.Speaks)}},
                              reason == Messages::ServerFault ? InternalServerError : Ok);
}

// A wrong code is answered without a refusal, so that the miss that slows down guessing is kept.
HttpResponse UseRedeemCode(World& world, const HttpRequest& request) {
    const Params body = Params(JToken::OptParse(request.Content())).Object("P");
    const QString device = body.Device("uid");
    const QString code = body.Text("code", 1, Rules::MaxCodeLength, Messages::NoSuchCode);
    const std::optional<Player> player = Player::LastOnDevice(world, device);
    Require(player.has_value(), Messages::NotLoggedIn);

    RedeemCodes codes(world);
    const std::optional<JArray> goods = codes.Use(*player, device, code);
    if (!goods)
        return Explain(request, Messages::NoSuchCode);
    return HttpResponse::Json({{"P", *goods}});
}

} // namespace

void AddOrderService(HttpServer& http) {
    http.Post("/api/order/getlist", Api(GetList), Explain);
    http.Post("/api/order/createorder", Api(CreateOrder), Explain);
    http.Post("/api/order/getpayresult", Api(GetPayResult), Explain);
    http.Post("/api/order/pay", Api(Pay), Explain);
    http.Post("/api/order/restore", Api(Restore), Explain);
    http.Post("/api/client/useredeemcode", UseRedeemCode, Explain);
}

} // namespace Server

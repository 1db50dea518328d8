/*
 * Takes an order from Created through Paid to Delivered, with the state in the database deciding
 * what each step may touch. Create and Pay both ask MayBuy; Deliver hands each paid order to Apply
 * and then marks it delivered. Flash sale skins are written into the order when it is created, and
 * delivery grants those.
 */
#include "server/model/Orders.h"

#include "server/base/Refusal.h"
#include "server/base/Secrets.h"
#include "server/model/DailyClaim.h"
#include "server/model/FlashSale.h"
#include "server/model/Rules.h"

namespace Server {
namespace {

QString SkinList(const QList<int>& skins) {
    QStringList list;
    for (const int skin : skins)
        list << QString::number(skin);
    return list.join(',');
}

} // namespace

bool Orders::MayBuy(const Player& player, const Product& product) {
    // Orders that are only created do not stand, so an order does not block its own payment.
    const bool standing = _world.Db.Number("SELECT count(*) FROM pay_order WHERE player = ? AND product = ? "
                                           "AND state IN (?, ?)",
                                           {player.Id(), product.Id, Paid, Delivered}) > 0;
    switch (product.Of) {
    case Product::FirstPay:
        // The claim outlasts any order: once taken, it rules out another purchase by itself.
        return !standing && !DailyClaim(_world, player.Id(), Rules::FirstPayClaim).IsTaken(DailyClaim::Ever);
    case Product::FlashSale: {
        // Only an undelivered order blocks here; after delivery, a newly opened offer can be
        // bought again.
        const bool waiting =
            _world.Db.Number("SELECT count(*) FROM pay_order WHERE player = ? AND product = ? "
                             "AND state = ?",
                             {player.Id(), product.Id, Paid}) > 0;
        return !waiting && FlashSale(_world, player).IsOpen();
    }
    default:
        return !(product.IsOnce() && standing);
    }
}

// Removes expired unpaid orders, then makes room for the new one: if three are kept, the two
// latest stay and the insert makes three.
Orders::Receipt Orders::Create(const Player& player, const Product& product) {
    const qint64 now = _world.Now();
    _world.Db.Run("DELETE FROM pay_order WHERE state = ? AND created < ?",
                  {Created, now - Rules::UnpaidOrderSeconds});
    Require(MayBuy(player, product),
            product.Of == Product::FlashSale ? Messages::NoFlashSale : Messages::OfferTaken);
    // A player who opens many orders and pays none keeps only the latest few.
    _world.Db.Run(
        "DELETE FROM pay_order WHERE player = ? AND state = ? AND id NOT IN (SELECT id FROM pay_order "
        "WHERE player = ? AND state = ? ORDER BY created DESC LIMIT ?)",
        {player.Id(), Created, player.Id(), Created, Rules::UnpaidOrdersKept - 1});

    const QString skins = product.Of == Product::FlashSale ? SkinList(FlashSale(_world, player).Skins()) : "";
    // The caller gets the plain token here; the row below holds its digest, which Pay compares.
    Receipt receipt{Secrets::NewToken(), Secrets::NewToken()};
    _world.Db.Run(
        "INSERT INTO pay_order (id, player, product, us_price, cn_price, pay_token, skins, created) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
        {receipt.Id, player.Id(), product.Id, product.UsPrice, product.CnPrice,
         Secrets::Digest(receipt.PayToken), skins, now});
    return receipt;
}

void Orders::Pay(const QString& id, const QString& payToken) {
    // Unknown, expired and already paid orders and wrong tokens all end in the same refusal.
    const auto order =
        _world.Db.First("SELECT player, product FROM pay_order WHERE id = ? AND state = ? "
                        "AND pay_token = ? AND created >= ?",
                        {id, Created, Secrets::Digest(payToken), _world.Now() - Rules::UnpaidOrderSeconds});
    Require(order.has_value(), Messages::NoSuchOrder);
    const std::optional<Product> product = _world.Items.FindProduct(order->Int("product"));
    const std::optional<Player> player = Player::Find(_world, order->Int("player"));
    Require(product && player, Messages::NoSuchOrder);
    // Asked again because two orders for one once-only product may both have been created before
    // either was paid; the second is refused here.
    Require(MayBuy(*player, *product), Messages::OfferTaken);
    // With the state moved on and the token gone, a second Pay finds no order.
    _world.Db.Run("UPDATE pay_order SET state = ?, pay_token = NULL, paid = ? WHERE id = ?",
                  {Paid, _world.Now(), id});
}

std::set<int> Orders::Deliver(Player& player) {
    std::set<int> changed;
    for (const Row& order :
         _world.Db.All("SELECT id, product, skins FROM pay_order WHERE player = ? AND state = ? "
                       "ORDER BY paid, id",
                       {player.Id(), Paid})) {
        // A product that has left the table since it was paid stays paid, for the operator to settle.
        const std::optional<Product> product = _world.Items.FindProduct(order.Int("product"));
        if (!product)
            continue;
        changed.merge(Apply(player, *product, order.Text("skins")));
        // Without this mark, the next Deliver would give the same goods again.
        _world.Db.Run("UPDATE pay_order SET state = ? WHERE id = ?", {Delivered, order.Text("id")});
    }
    return changed;
}

// Does what is special to the kind of product first, then grants the items in `Gives`, which any
// kind may have.
std::set<int> Orders::Apply(Player& player, const Product& product, const QString& skins) {
    std::set<int> changed;
    Bag bag = player.Items();
    const auto grant = [&](const Reward& reward) {
        // An item is reported only if its amount really differs after the grant. The set names it
        // once, even when several rewards raise it.
        const int before = bag.Amount(reward.Item);
        if (bag.Grant(reward) != before)
            changed.insert(reward.Item);
    };
    switch (product.Of) {
    case Product::BambooPack:
        grant({Bamboo, product.Bamboo});
        break;
    case Product::FirstPay:
        // Takes the same claim that MayBuy checks.
        DailyClaim(_world, player.Id(), Rules::FirstPayClaim).Take(DailyClaim::Ever, Messages::OfferTaken);
        break;
    case Product::Vip:
        player.ExtendVip(product.Days);
        break;
    case Product::AdRemoval:
        player.ExtendAdFree(product.Days);
        break;
    case Product::FlashSale:
        // "12,15" grants one each of items 12 and 15; an empty list grants nothing.
        for (const QString& skin : skins.split(',', Qt::SkipEmptyParts))
            grant({skin.toInt(), 1});
        FlashSale(_world, player).EndOffer();
        break;
    case Product::NewYearBox:
        break;
    }
    for (const Reward& reward : product.Gives)
        grant(reward);
    return changed;
}

JArray Orders::Waiting(const Player& player) {
    JArray orders;
    for (const Row& order :
         _world.Db.All("SELECT product FROM pay_order WHERE player = ? AND state = ? ORDER BY paid",
                       {player.Id(), Paid})) {
        // Skips products that are no longer in the table, just as Deliver does.
        if (const std::optional<Product> product = _world.Items.FindProduct(order.Int("product")))
            orders.Add(JObject{{"payload", product->Payload()}, {"count", 1}});
    }
    return orders;
}

bool Orders::HasHad(const Player& player, int product) {
    // A paid order that still waits for delivery does not count.
    return _world.Db.Number("SELECT count(*) FROM pay_order WHERE player = ? AND product = ? AND state = ?",
                            {player.Id(), product, Delivered}) > 0;
}

} // namespace Server

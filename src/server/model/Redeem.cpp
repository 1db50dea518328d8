/*
 * Checks, stores and redeems codes, and translates between the platform's item numbers and the
 * game's. Codes are looked up by the digest that Stored makes, so adding and using must both go
 * through it. Redeeming first limits guesses by device, then checks the player and the uses left,
 * and only then fills the bag.
 */
#include "server/model/Redeem.h"

#include "server/base/Refusal.h"
#include "server/base/Secrets.h"
#include "server/model/Rules.h"

#include <QRegularExpression>

namespace Server {
namespace {

constexpr int SecondsInHour = 60 * 60;

// Trimming and capitals come before the digest, so " abcd1 " and "ABCD1" find the same row.
QString Stored(const QString& code) {
    return Secrets::Digest(code.trimmed().toUpper());
}

} // namespace

// The coins are tested first, because 100 also lies above the offset and would otherwise become
// 11. Of the rest, 90 gives 1, while 89 and below give nothing.
std::optional<int> RedeemCodes::GameItem(int platformItem) {
    if (platformItem == Rules::PlatformCoinItem)
        return Coin;
    if (platformItem <= Rules::PlatformItemOffset)
        return std::nullopt;
    return platformItem - Rules::PlatformItemOffset;
}

int RedeemCodes::PlatformItem(int gameItem) {
    return gameItem == Coin ? Rules::PlatformCoinItem : gameItem + Rules::PlatformItemOffset;
}

bool RedeemCodes::IsWellFormed(const QString& code) {
    static const QRegularExpression form(
        QString("^[A-Za-z0-9]{%1,%2}$").arg(Rules::MinCodeLength).arg(Rules::MaxCodeLength));
    return form.match(code.trimmed()).hasMatch();
}

bool RedeemCodes::Exists(const QString& code) {
    return _world.Db.Number("SELECT count(*) FROM redeem_code WHERE code = ?", {Stored(code)}) > 0;
}

void RedeemCodes::Add(const QString& code, int item, int amount, int uses) {
    _world.Db.Run("INSERT INTO redeem_code (code, item, amount, uses_left) VALUES (?, ?, ?, ?)",
                  {Stored(code), item, amount, uses});
}

std::optional<JArray> RedeemCodes::Use(const Player& player, const QString& device, const QString& code) {
    const qint64 now = _world.Now();
    // Dropping misses an hour old or older makes the count below cover a sliding hour.
    _world.Db.Run("DELETE FROM redeem_miss WHERE time <= ?", {now - SecondsInHour});
    const qint64 misses = _world.Db.Number("SELECT count(*) FROM redeem_miss WHERE device = ?", {device});
    // After five misses even a right code is refused, since the lookup comes later.
    Require(misses < Rules::RedeemMissesInHour, Messages::TooManyCodes);

    const QString key = Stored(code);
    const auto found =
        _world.Db.First("SELECT item, amount, uses_left FROM redeem_code WHERE code = ?", {key});
    if (!found) {
        _world.Db.Run("INSERT INTO redeem_miss (device, time) VALUES (?, ?)", {device, now});
        return std::nullopt;
    }
    // Tested before the count goes down, so that a player's second try does not cost the code a
    // use.
    Require(_world.Db.Number("SELECT count(*) FROM redeem_use WHERE code = ? AND player = ?",
                             {key, player.Id()}) == 0,
            Messages::CodeUsed);
    // The condition and the decrement are one statement, so uses_left cannot fall below zero; no
    // changed row means that none was left.
    Require(_world.Db.Run("UPDATE redeem_code SET uses_left = uses_left - 1 WHERE code = ? AND uses_left > 0",
                          {key}) == 1,
            Messages::CodeUsedUp);
    _world.Db.Run("INSERT INTO redeem_use (code, player, time) VALUES (?, ?, ?)", {key, player.Id(), now});

    const int item = found->Int("item");
    const int amount = found->Int("amount");
    Bag bag = player.Items();
    const int total = bag.Grant({item, amount});
    return JArray{JObject{{"ItemId", PlatformItem(item)}, {"Amount", amount}, {"Total", total}}};
}

} // namespace Server

/*
 * Keeps a player's flash sale in one flash_sale row, which the constructor makes if it is missing
 * and the methods read or update. An offer is open while the skins column is not empty. Try checks
 * wins, waiting times and chance before Offer fills that column; Close empties it, and so does
 * EndOffer, which Take calls after reading the skins.
 */
#include "server/model/FlashSale.h"

#include "server/base/Refusal.h"

#include <QRandomGenerator>

namespace Server {
namespace {

QList<int> Numbers(const QString& list) {
    QList<int> numbers;
    for (const QString& number : list.split(',', Qt::SkipEmptyParts))
        numbers << number.toInt();
    return numbers;
}

} // namespace

// An existing row is left as it is, so building the object again resets neither chance nor times.
// Record needs the row to be there.
FlashSale::FlashSale(World& world, const Player& player) : _world(world), _player(player) {
    _world.Db.Run("INSERT OR IGNORE INTO flash_sale (player, chance) VALUES (?, ?)",
                  {_player.Id(), _world.Items.FlashSales().InitChance});
}

Row FlashSale::Record() const {
    return _world.Db.First("SELECT * FROM flash_sale WHERE player = ?", {_player.Id()}).value();
}

QList<int> FlashSale::Skins() const {
    return Numbers(Record().Text("skins"));
}

bool FlashSale::Try() {
    if (IsOpen())
        return true;
    const FlashSaleRules& rules = _world.Items.FlashSales();
    const Row record = Record();
    // One try for each game won, so that asking again and again makes no offer sooner.
    const int wins = _player.Record().Int("wins");
    if (wins <= record.Int("wins_seen"))
        return false;
    // Noted before the waiting times are checked, so a win that comes too early is used up. Going
    // from 3 wins seen to 5 gives one draw, not two.
    _world.Db.Run("UPDATE flash_sale SET wins_seen = ? WHERE player = ?", {wins, _player.Id()});
    const qint64 now = _world.Now();
    if (now < record.Long("last_show") + rules.ShowInterval ||
        now < record.Long("last_buy") + rules.BuyInterval)
        return false;

    QList<int> skins;
    for (const int skin : _world.Items.SkinsOnSale()) {
        if (_player.Items().Amount(skin) == 0)
            skins << skin;
    }
    const int chance = record.Int("chance");
    if (skins.isEmpty())
        return false;
    // The draw is 0 to 99: a chance of 30 succeeds on 0 to 29, and 100 on every draw. A miss
    // raises the chance for the next try; Offer sets it back to InitChance.
    if (QRandomGenerator::global()->bounded(100) >= chance) {
        _world.Db.Run("UPDATE flash_sale SET chance = ? WHERE player = ?",
                      {std::min(chance + rules.ChanceStep, 100), _player.Id()});
        return false;
    }
    std::shuffle(skins.begin(), skins.end(), *QRandomGenerator::global());
    Offer(skins.first(rules.SkinCount));
    return true;
}

void FlashSale::Offer(const QList<int>& skins) {
    QStringList list;
    for (const int skin : skins)
        list << QString::number(skin);
    _world.Db.Run("UPDATE flash_sale SET skins = ?, last_show = ?, chance = ? WHERE player = ?",
                  {list.join(','), _world.Now(), _world.Items.FlashSales().InitChance, _player.Id()});
}

// Leaves last_buy alone, unlike EndOffer, so closing an offer does not start the buy interval.
void FlashSale::Close() {
    _world.Db.Run("UPDATE flash_sale SET skins = '' WHERE player = ?", {_player.Id()});
}

QList<int> FlashSale::Take() {
    const QList<int> skins = Skins();
    Require(!skins.isEmpty(), Messages::NoFlashSale);
    EndOffer();
    return skins;
}

void FlashSale::EndOffer() {
    _world.Db.Run("UPDATE flash_sale SET skins = '', last_buy = ? WHERE player = ?",
                  {_world.Now(), _player.Id()});
}

JObject FlashSale::ToJson() const {
    const Row record = Record();
    JObject offer{{"lastShowTime", record.Long("last_show")},
                  {"lastBuyTime", record.Long("last_buy")},
                  {"currentProb", record.Int("chance")}};
    if (const QList<int> skins = Numbers(record.Text("skins")); !skins.isEmpty())
        offer["skins"] = JArray::From(skins);
    return offer;
}

} // namespace Server

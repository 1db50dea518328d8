#pragma once

#include "framework/json/JToken.h"
#include "toolkit/Random.h"

#include <QStringList>

#include <optional>
#include <ranges>
#include <vector>

namespace UI {

/// Something that can be drawn by weight.
template <class T>
concept IRandomItem = requires(const T& item) {
    { item.Weight() } -> std::convertible_to<int>;
};

/// A whole number of any size, for showing rather than reckoning.
struct BigInteger {
    BigInteger(qint64 value) : text(QString::number(value)) {}
    explicit BigInteger(QString decimal) : text(std::move(decimal)) {}

    QString text;
};

/// Small helpers. Those that act on items are in framework/ui/util/ItemUtils.h.
namespace Utils {

/// The JSON kept under `key` in the encrypted preferences, or a new empty object.
Tessel::Data::Json::JToken GetJson(const QString& key);
void SaveJson(const QString& key, const Tessel::Data::Json::JToken& token);
/// A data table of the resources. Throws when it is missing or malformed.
Tessel::Data::Json::JToken GetLocalJson(const QString& key);

/// The numeral for 0 to 10, the decimal text otherwise.
QString GetChineseNumber(int n);
QString SeasonTitle(int cur);

/// Whether the device is on any network.
bool NetIsConnect();
/// Fixes that answer, for when the device's network does not matter: with the server on this machine, and
/// in tests. No value asks the device again.
void OverrideNetIsConnect(std::optional<bool> connected);

/// Drops the fraction. Throws std::domain_error for what is not finite.
BigInteger ToBigInt(double val);
/// 999, 1.23a, 12.34a, 123.45a, 1.23b: each letter is a thousand times the one before.
QString FormatBigInt(const BigInteger& n);
/// 1 gives "a".
QChar GetA_Z(int num);
/// `val` × 100 as the device writes numbers; `format` and `precision` are those of QLocale.
QString ToPercent(float val, char format = 'f', int precision = 0);

/// True with the chance `value`.
bool GetRandom(float value);

/// `count` independent draws by weight. When nothing has any weight, every slot stays empty.
template <std::ranges::forward_range List, IRandomItem T = std::ranges::range_value_t<List>>
std::vector<std::optional<T>> RandomList(const List& list, int count) {
    qint64 total = 0;
    for (const T& item : list)
        total += item.Weight();

    std::vector<std::optional<T>> picks(std::max(count, 0));
    if (total <= 0)
        return picks;
    for (std::optional<T>& pick : picks) {
        qint64 left = Toolkit::Random().bounded(total);
        pick = *std::ranges::find_if(list, [&](const T& item) { return (left -= item.Weight()) < 0; });
    }
    return picks;
}

/// Converts each part of `str`, empty ones too.
template <std::invocable<QString> Convert>
auto Str2Arr(const QString& str, Convert func, QChar splitChar) {
    std::vector<std::invoke_result_t<Convert, QString>> values;
    for (const QString& part : str.split(splitChar))
        values.push_back(func(part));
    return values;
}

} // namespace Utils
} // namespace UI

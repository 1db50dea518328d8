/*
 * Gathers small helpers for the interface: JSON from preferences and resources, numbers turned
 * into text, a network test and a random draw. They stand alone but for the number helpers, which
 * build on one another, and the network override, which is shared by the whole process.
 */
#include "framework/store/Utils.h"

#include "framework/json/JObject.h"
#include "framework/store/PrefstoreAES.h"
#include "framework/store/UResources.h"
#include "framework/text/LString.h"
#include "framework/text/Localization.h"

#include <QLocale>
#include <QNetworkInterface>

#include <cmath>

namespace UI::Utils {

using Tessel::Data::Json::JObject;
using Tessel::Data::Json::JToken;
using Tessel::Security::PrefstoreAES;

namespace {

constexpr QStringView ChineseNumber = u"零一二三四五六七八九十";

std::optional<bool> fixedNetState;

bool LeadsOutside(const QNetworkInterface& link) {
    return link.flags().testFlag(QNetworkInterface::IsRunning) &&
           std::ranges::any_of(link.addressEntries(),
                               [](const auto& entry) { return entry.ip().isGlobal(); });
}

} // namespace

JToken GetJson(const QString& key) {
    const QString stored = PrefstoreAES::GetString(key, "");
    return stored.isEmpty() ? JObject() : JToken::Parse(stored);
}

void SaveJson(const QString& key, const JToken& token) {
    PrefstoreAES::SetString(key, token.ToJsonString());
}

JToken GetLocalJson(const QString& key) {
    const auto text = Tessel::Update::UResources::Load<TextAsset>(key);
    if (!text)
        throw std::runtime_error("There is no data table " + key.toStdString());
    return JToken::Parse(text->Text());
}

QString GetChineseNumber(int n) {
    // Each numeral's index is its value, so 10 gives the last one and 11 gives "11".
    return n >= 0 && n < ChineseNumber.size() ? QString(ChineseNumber[n]) : QString::number(n);
}

QString SeasonTitle(int cur) {
    using namespace Tessel::Localization;
    const LanguageEnum language = Localization::Language();
    const bool chinese = language == LanguageEnum::zh || language == LanguageEnum::zht;
    return LocalizedUtil::t(LString::SeasonTitle, chinese ? GetChineseNumber(cur) : QString::number(cur));
}

bool NetIsConnect() {
    return fixedNetState ? *fixedNetState
                         : std::ranges::any_of(QNetworkInterface::allInterfaces(), LeadsOutside);
}

void OverrideNetIsConnect(std::optional<bool> connected) {
    fixedNetState = connected;
}

BigInteger ToBigInt(double val) {
    if (!std::isfinite(val))
        throw std::domain_error("Only a finite number has a whole part");
    // Values under 1 are handled apart because -0.5 would be cut to negative zero and print as
    // "-0". The 'f' format keeps large values free of an exponent.
    return std::abs(val) < 1 ? BigInteger(0) : BigInteger(QString::number(std::trunc(val), 'f', 0));
}

QString FormatBigInt(const BigInteger& n) {
    // The sign is set aside so that the length below counts digits only.
    if (n.text.startsWith('-'))
        return '-' + FormatBigInt(BigInteger(n.text.mid(1)));
    const int length = int(n.text.size());
    if (length < 4)
        return n.text;
    // For "12345" the length is 5, so two digits stand before the point, two follow, and (5 - 1) /
    // 3 = 1 gives "12.34a". Further digits are cut, not rounded.
    const int whole = (length - 1) % 3 + 1;
    return n.text.left(whole) + '.' + n.text.mid(whole, 2) + GetA_Z((length - 1) / 3);
}

QChar GetA_Z(int num) {
    // Letters come out only for 1 to 26.
    return char16_t(u'a' - 1 + num);
}

QString ToPercent(float val, char format, int precision) {
    // No percent sign is added: 0.25 gives "25".
    return QLocale().toString(val * 100, format, precision);
}

bool GetRandom(float value) {
    // The draw is at least 0 and below 1, so 0 never succeeds and 1 always does.
    return Toolkit::Random().generateDouble() < value;
}

} // namespace UI::Utils

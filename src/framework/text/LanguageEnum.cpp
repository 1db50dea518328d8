/*
 * Converts between languages and their names through one table that both directions search, so a
 * new language needs its entry there.
 */
#include "framework/text/LanguageEnum.h"

namespace Tessel::Localization {

namespace {

using enum LanguageEnum;
constexpr std::pair<LanguageEnum, QStringView> names[] = {
    {unkonwn, u"unkonwn"}, {zh, u"zh"}, {zht, u"zht"}, {en, u"en"}, {fr, u"fr"}, {vi, u"vi"},
};

} // namespace

QString LanguageName(LanguageEnum language) {
    for (const auto& [known, name] : names) {
        if (known == language)
            return name.toString();
    }
    // A value outside the table becomes its number, such as "7", which `ParseLanguage` does not
    // accept back.
    return QString::number(static_cast<int>(language));
}

// By default " en" gives en and "EN" gives nothing; "unkonwn" is in the table and so gives a
// value.
std::optional<LanguageEnum> ParseLanguage(const QString& name, Qt::CaseSensitivity letterCase) {
    for (const auto& [language, known] : names) {
        if (known.compare(QStringView(name).trimmed(), letterCase) == 0)
            return language;
    }
    return std::nullopt;
}

} // namespace Tessel::Localization

#pragma once

#include <QString>
#include <optional>

namespace Tessel::Localization {

/// The names, as spelled here, are also stored in the preferences and name the resource folders.
enum class LanguageEnum { unkonwn = 0, zh = 1000, zht = 1001, en = 2000, fr = 3000, vi = 4000 };

QString LanguageName(LanguageEnum language);
/// Blanks around the name are ignored.
std::optional<LanguageEnum> ParseLanguage(const QString& name,
                                          Qt::CaseSensitivity letterCase = Qt::CaseSensitive);

} // namespace Tessel::Localization

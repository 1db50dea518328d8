#pragma once

#include <QString>

namespace Server {

/// The languages in which the server speaks to players.
enum class Language { zh, zht, en, vi };

/// From the name in a login request; English for any other name.
Language LanguageNamed(const QString& name);
/// The name that a login request gives it.
QString NameOf(Language language);

/// The first of our languages that an Accept-Language header lists; English when it lists none.
Language LanguageAccepted(const QString& header);

/// One text in every language.
struct Message {
    const char* Zh;
    const char* Zht;
    const char* En;
    const char* Vi;

    QString In(Language language) const;
    bool operator==(const Message& other) const { return qstrcmp(En, other.En) == 0; }
};

} // namespace Server

/*
 * Turns language names and browser headers into a Language, and picks a message's text by it.
 * Unknown names end in English.
 */
#include "server/base/Language.h"

#include <QStringList>

namespace Server {

Language LanguageNamed(const QString& name) {
    return name == "zh"    ? Language::zh
           : name == "zht" ? Language::zht
           : name == "vi"  ? Language::vi
                           : Language::en;
}

QString NameOf(Language language) {
    switch (language) {
    case Language::zh:
        return "zh";
    case Language::zht:
        return "zht";
    case Language::vi:
        return "vi";
    case Language::en:
        break;
    }
    return "en";
}

Language LanguageAccepted(const QString& header) {
    for (const QString& entry : header.toLower().split(',')) {
        // Entries count in the order listed, whatever their weights: "fr, zh-TW;q=0.8, en" skips
        // fr, then splits "zh-tw" and gives zht. An empty header still yields one empty tag, so
        // tag[0] exists.
        const QStringList tag = entry.section(';', 0, 0).trimmed().split('-');
        if (tag[0] == "zh") {
            // value(1) is empty for a bare "zh", which therefore gives zh.
            const bool traditional = QStringList{"hant", "tw", "hk", "mo"}.contains(tag.value(1));
            return traditional ? Language::zht : Language::zh;
        }
        if (tag[0] == "en" || tag[0] == "vi")
            return LanguageNamed(tag[0]);
    }
    return Language::en;
}

QString Message::In(Language language) const {
    switch (language) {
    case Language::zh:
        return Zh;
    case Language::zht:
        return Zht;
    case Language::vi:
        return Vi;
    case Language::en:
        break;
    }
    return En;
}

} // namespace Server

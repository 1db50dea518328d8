/*
 * Decides when the component awakes whether its targets are visible in the language set at that
 * moment.
 */
#include "framework/text/ShowByLang.h"

#include "framework/text/Localization.h"

#include <QQmlInfo>

namespace Tessel::Localization {

static const Toolkit::QmlType<ShowByLang> qmlType("ShowByLang");

void ShowByLang::Awake() {
    for (const QString& name : langs) {
        if (!ParseLanguage(name))
            qmlWarning(this) << name << " is not a language";
    }
    const bool match = langs.contains(LanguageName(Localization::Language()));
    // With langs en and vi and show false, zh gives a match of false, which equals show, so the
    // targets appear; en hides them.
    Toolkit::SetActive(Targets.isEmpty() ? QList{Item()} : Targets, match == show);
}

} // namespace Tessel::Localization

#pragma once

#include "framework/text/LanguageEnum.h"
#include "toolkit/Signal.h"

namespace Tessel::Localization {

/// Gets the old language and the new one.
using LanguageChange = Toolkit::Signal<LanguageEnum, LanguageEnum>;

/// The current language, which chooses the folder that texts, templates and pictures come from.
class Localization {
public:
    static void Init(LanguageEnum lang) { SetLanguage(lang); }
    static LanguageEnum Language() { return _language; }
    static void SetLanguage(LanguageEnum lang);

    /// The language that the packaged file language.txt names, or else the device's.
    static LanguageEnum SystemLang();

    /// "zh/", or nothing for no language.
    static QString LanguagePath(LanguageEnum lang);
    static QString CurrentPath() { return LanguagePath(_language); }
    static QString ConvertAssetPath(const QString& path) { return CurrentPath() + path; }

    /// Fires whenever the language is set, even to what it was.
    static inline LanguageChange OnLanguageChanged;

private:
    static inline LanguageEnum _language = LanguageEnum::unkonwn;
};

} // namespace Tessel::Localization

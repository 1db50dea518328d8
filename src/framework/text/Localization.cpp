/*
 * Keeps the choice of language and turns it into a folder prefix. `SystemLang` only proposes a
 * language; it takes effect once it is passed to `SetLanguage`, which stores it and then tells the
 * listeners. From then on `ConvertAssetPath` uses its folder.
 */
#include "framework/text/Localization.h"

#include "framework/store/UResources.h"

#include <QLocale>

namespace Tessel::Localization {

namespace {

LanguageEnum LanguageOf(const QLocale& device) {
    switch (device.language()) {
    case QLocale::Chinese:
        // The locale zh_TW has the traditional script and gives zht, while zh_CN gives zh.
        return device.script() == QLocale::TraditionalChineseScript ? LanguageEnum::zht : LanguageEnum::zh;
    case QLocale::English:
        return LanguageEnum::en;
    case QLocale::French:
        return LanguageEnum::fr;
    case QLocale::Vietnamese:
        return LanguageEnum::vi;
    default:
        return LanguageEnum::unkonwn;
    }
}

} // namespace

void Localization::SetLanguage(LanguageEnum lang) {
    Toolkit::Log::Info("设置语言:{0}", LanguageName(lang));
    // Stored before the signal fires, so a listener that loads resources already gets the new
    // folder.
    const LanguageEnum old = std::exchange(_language, lang);
    OnLanguageChanged(old, lang);
}

LanguageEnum Localization::SystemLang() {
    // Read through `UResources` and not `LResources`, because the path must not depend on the
    // language still to be chosen.
    const QString text = Update::UResources::LoadStreamingAsset("language.txt").Text();
    if (const std::optional<LanguageEnum> packaged = ParseLanguage(text)) {
        Toolkit::Log::Info("使用StreamingAsset中的语言:{0} => {1}", text, LanguageName(*packaged));
        return *packaged;
    }
    const QLocale device;
    const LanguageEnum lang = LanguageOf(device);
    Toolkit::Log::Info("没有找到StreamingAsset中的语言,使用系统语言:{0} => {1}", device.name(),
                       LanguageName(lang));
    return lang;
}

QString Localization::LanguagePath(LanguageEnum lang) {
    return lang == LanguageEnum::unkonwn ? QString() : LanguageName(lang) + '/';
}

} // namespace Tessel::Localization

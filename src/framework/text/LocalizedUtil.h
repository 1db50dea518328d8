/*
 * Turns keys and arguments of mixed types into display texts by way of the shared `LocalizedDict`,
 * and converts between line breaks and their $$$ form.
 */
#pragma once

#include "framework/text/LocalizedDict.h"
#include "toolkit/Format.h"

#include <algorithm>

/// How code gets a display text: `LocalizedUtil::t(LString::SeasonTitle, 3)`.
class LocalizedUtil {
public:
    template <class... Args>
    static QString t(const QString& key, const Args&... args) {
        // Arguments become strings here in their order, so the first one fills {0}.
        return LocalizedDict::Ins().Localized(key, {Toolkit::ToText(args)...});
    }
    static QString T(const QString& key) { return t(key); }
    template <class... Args>
    static QString ToLocalized(const QString& key, const Args&... args) {
        return t(key, args...);
    }

    // The tables write a line break as $$$.
    static QString RecoverNewLine(QString text) { return text.replace("$$$", "\r\n"); }
    static QString ReplaceNewLine(QString text) {
        // The pair "\r\n" goes first, or it would become two breaks. A lone "\n" comes back from
        // `RecoverNewLine` as "\r\n".
        return text.replace("\r\n", "$$$").replace('\r', "$$$").replace('\n', "$$$");
    }

    static bool ContainChinese(const QString& text) {
        // One character from U+4E00 to U+9FA5 is enough; punctuation such as U+3002 lies outside
        // the range.
        return std::ranges::any_of(text, [](QChar c) { return c >= u'\u4e00' && c <= u'\u9fa5'; });
    }
};

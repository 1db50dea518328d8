#pragma once

#include <QString>

#include <functional>

/// Turns the font paths of the theme into families. The fonts are installed on the system; the
/// language's resource "Fonts" says which family stands behind each path.
class TextFontReassign {
public:
    /// When set, it is asked in place of `Load`.
    static inline std::function<QString(const QString& path)> onFontReq;

    static QString Request(const QString& path) { return onFontReq ? onFontReq(path) : Load(path); }
    static QString Load(const QString& path);
};

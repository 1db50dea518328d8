#pragma once

#include <QString>
#include <QStringList>

#include <type_traits>

namespace Toolkit {

/// Replaces {0}, {1}, … by the values, in one pass: braces inside a value stay as they are, and so
/// does a placeholder without a value.
QString FormatList(const QString& pattern, const QStringList& values);

template <class T>
QString ToText(const T& value) {
    if constexpr (std::is_same_v<T, bool>)
        return value ? "True" : "False";
    else if constexpr (std::is_arithmetic_v<T>)
        return QString::number(value);
    else if constexpr (requires { value.ToString(); })
        return value.ToString();
    else
        return QString(value);
}

template <class... Args>
QString Format(const QString& pattern, const Args&... args) {
    return FormatList(pattern, {ToText(args)...});
}

} // namespace Toolkit

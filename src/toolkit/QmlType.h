#pragma once

#include <QQmlEngine>

#include <functional>

namespace Toolkit {

/// The one module that templates import.
inline constexpr const char* QmlModule = "Xiangqi";

/// Keeps a registration until the QML engine is about to be made, since Qt is not ready during
/// static initialisation.
void DeferQmlRegistration(std::function<void()> registration);
void RunQmlRegistrations();

/// Makes a class known to templates. One line in the class's source file:
///
///     static const Toolkit::QmlType<CommonDialog> qmlType("CommonDialog");
///
/// A class whose look is a shared control takes the control's name followed by "Base".
template <class T>
struct QmlType {
    explicit QmlType(const char* name) {
        DeferQmlRegistration([name] { qmlRegisterType<T>(QmlModule, 1, 0, name); });
    }
};

/// The same for a class of which templates share one instance.
template <class T>
struct QmlSingleton {
    explicit QmlSingleton(const char* name) {
        DeferQmlRegistration([name] {
            qmlRegisterSingletonType<T>(QmlModule, 1, 0, name, [](QQmlEngine*, QJSEngine*) { return new T; });
        });
    }
};

} // namespace Toolkit

#pragma once

#include <QQuickWindow>

namespace Testing {

/// One line for each way in which the drawn window breaks the rules of our look.
QStringList LayoutFlaws(QQuickWindow& window);

} // namespace Testing

#pragma once

#include "toolkit/Sprite.h"

#include <QObject>

namespace UI {

/// How templates reach the resources of the current language.
class Assets : public QObject {
    Q_OBJECT

public:
    /// An empty name gives an empty sprite; a wrong one is logged as well.
    Q_INVOKABLE Toolkit::Sprite sprite(const QString& path) const;
    Q_INVOKABLE QString text(const QString& key) const;
    /// The family of a font that the theme names.
    Q_INVOKABLE QString font(const QString& path) const;
};

} // namespace UI

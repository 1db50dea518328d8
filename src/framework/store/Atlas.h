#pragma once

#include "framework/store/ResourceKind.h"

#include <QMap>
#include <QStringList>
#include <memory>

/// The sprites of one folder of SVG files, by file name. A cheap value; the default one is empty.
class Atlas {
public:
    Atlas() = default;
    /// Reads every SVG directly in the folder.
    explicit Atlas(const QString& folder);

    std::optional<Toolkit::Sprite> GetSprite(const QString& spriteName) const;
    QStringList SpriteNames() const { return _sprites->keys(); }

private:
    /// Parsed when first asked for: a screen uses few of a large atlas's sprites.
    struct Entry {
        QByteArray svg;
        std::optional<Toolkit::Sprite> sprite;
    };

    std::shared_ptr<QMap<QString, Entry>> _sprites = std::make_shared<QMap<QString, Entry>>();
};

template <>
struct Tessel::Update::ResourceKind<Atlas> {
    static constexpr bool KeepBuiltIn = true;
    static std::optional<Atlas> Read(const QString& place);
};

#include "framework/store/Atlas.h"

#include "toolkit/Files.h"
#include "toolkit/Log.h"

#include <QDir>

Atlas::Atlas(const QString& folder) {
    for (const QFileInfo& file : QDir(folder).entryInfoList({"*.svg"}, QDir::Files))
        _sprites->insert(file.completeBaseName(), {Toolkit::Files::Read(file.filePath()).value_or(""), {}});
}

std::optional<Toolkit::Sprite> Atlas::GetSprite(const QString& spriteName) const {
    const auto entry = _sprites->find(spriteName);
    if (entry == _sprites->end())
        return std::nullopt;
    if (!entry->sprite)
        entry->sprite = Toolkit::Sprite::FromSvg(entry->svg);
    if (!entry->sprite)
        Toolkit::Log::Error("null sprite for {0}", spriteName);
    return entry->sprite;
}

std::optional<Atlas> Tessel::Update::ResourceKind<Atlas>::Read(const QString& place) {
    const Atlas atlas(place);
    return atlas.SpriteNames().isEmpty() ? std::nullopt : std::optional(atlas);
}

/*
 * Gives templates sprites, texts and font families by name, each by way of the loaders that follow
 * the current language.
 */
#include "framework/ui/controls/Assets.h"

#include "framework/text/LResources.h"
#include "framework/text/LocalizedUtil.h"
#include "framework/text/TextFontReassign.h"
#include "toolkit/Log.h"
#include "toolkit/QmlType.h"

namespace UI {

using namespace Toolkit;

static const QmlSingleton<Assets> qmlType("Assets");

Sprite Assets::sprite(const QString& path) const {
    if (path.isEmpty())
        return {};
    const std::optional<Sprite> sprite = Tessel::Localization::LResources::Load<Sprite>(path);
    if (!sprite)
        Log::Error("There is no sprite {0}", path);
    // A failed load still yields an empty sprite, so the template gets a value either way.
    return sprite.value_or(Sprite());
}

QString Assets::text(const QString& key) const {
    // An empty key is answered here, since the lookup would log it as missing.
    return key.isEmpty() ? QString() : LocalizedUtil::t(key);
}

QString Assets::font(const QString& path) const {
    // Goes through `Request`, so a function set in `onFontReq` takes the place of the "Fonts"
    // table.
    return TextFontReassign::Request(path);
}

} // namespace UI

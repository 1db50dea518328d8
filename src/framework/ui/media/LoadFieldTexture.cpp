/*
 * Loads the picture at `Path` into the surrounding image, on Awake and whenever `LoadTexture` is
 * called. After `KeepPathOnly` the image stays empty until that next call.
 */
#include "framework/ui/media/LoadFieldTexture.h"

#include "framework/store/UResources.h"
#include "toolkit/Log.h"
#include "toolkit/QmlType.h"
#include "toolkit/widgets/Image.h"

namespace Tessel::UI {

static const Toolkit::QmlType<LoadFieldTexture> qmlType("LoadFieldTexture");

namespace {

Toolkit::Image& AsImage(QQuickItem* item) {
    auto* image = qobject_cast<Toolkit::Image*>(item);
    // Also catches a null item, since the cast then gives null too.
    if (!image)
        throw std::logic_error("LoadFieldTexture must be written inside an image");
    return *image;
}

} // namespace

void LoadFieldTexture::LoadTexture() {
    const auto texture = Update::UResources::Load<Toolkit::Sprite>(Path);
    if (!texture)
        Toolkit::Log::Warning("There is no texture {0}", Path);
    // A missing texture empties the image, so that it does not go on showing the picture of an
    // earlier path.
    AsImage(Item()).SetSprite(texture.value_or(Toolkit::Sprite()));
}

void LoadFieldTexture::KeepPathOnly(const QString& textureName) {
    Path = "Texture/Field/" + textureName;
    AsImage(Item()).SetSprite({});
}

} // namespace Tessel::UI

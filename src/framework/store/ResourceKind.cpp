/*
 * Turns the file found at a place into an asset held in memory, one reader for each kind. The
 * extension that is found decides the format, and where no file fits, the answer is an empty
 * optional, not an error.
 */
#include "framework/store/ResourceKind.h"

#include "toolkit/Files.h"

#include <QFile>

namespace Tessel::Update {

using namespace Toolkit;

std::optional<TextAsset> ResourceKind<TextAsset>::Read(const QString& place) {
    // With both files present, the .json one wins.
    for (const char* extension : {".json", ".txt"}) {
        if (const std::optional<QByteArray> content = Files::Read(place + extension))
            return TextAsset{*content};
    }
    return std::nullopt;
}

std::optional<Sprite> ResourceKind<Sprite>::Read(const QString& place) {
    // An .svg that can be read settles the result; the .png is then not tried.
    if (const std::optional<QByteArray> svg = Files::Read(place + ".svg"))
        return Sprite::FromSvg(*svg);
    const std::optional<QByteArray> png = Files::Read(place + ".png");
    const Sprite bitmap(png ? QImage::fromData(*png, "png") : QImage());
    return bitmap ? std::optional(bitmap) : std::nullopt;
}

std::optional<Template> ResourceKind<Template>::Read(const QString& place) {
    const QString file = place + ".qml";
    if (!QFile::exists(file))
        return std::nullopt;
    // A built-in one goes by its address alone, so that the engine compiles it only once.
    const QUrl url("qrc" + file);
    // The address ":/assets/A.qml" becomes "qrc:/assets/A.qml". Any other file is read now, since
    // its bundle may be closed later.
    return file.startsWith(BuiltInFolder) ? Template(url) : Template(url, Files::Read(file).value_or(""));
}

std::optional<AudioClip> ResourceKind<AudioClip>::Read(const QString& place) {
    const std::optional<QByteArray> ogg = Files::Read(place + ".ogg");
    return ogg ? std::optional(AudioClip{place, *ogg}) : std::nullopt;
}

} // namespace Tessel::Update

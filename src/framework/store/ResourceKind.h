#pragma once

#include "toolkit/Sprite.h"
#include "toolkit/Template.h"
#include "toolkit/sound/AudioClip.h"

#include <QByteArray>
#include <QString>
#include <optional>

/// The content of a .json or .txt resource.
struct TextAsset {
    QByteArray Bytes;

    QString Text() const { return QString::fromUtf8(Bytes); }
};

namespace Tessel::Update {

/// Where the app's own resources are.
inline const QString BuiltInFolder = QStringLiteral(":/assets/");

/// Specialise this to make `T` loadable.
///
/// `Read` gets the resource's place without an extension, such as ":/assets/zh/Data". It must take all that
/// it needs, because a patch bundle is closed right after. `KeepBuiltIn` caches built-in ones too, for a kind
/// that is asked for often and is dear to read.
template <class T>
struct ResourceKind;

template <>
struct ResourceKind<TextAsset> {
    static constexpr bool KeepBuiltIn = false;
    static std::optional<TextAsset> Read(const QString& place);
};

template <>
struct ResourceKind<Toolkit::Sprite> {
    static constexpr bool KeepBuiltIn = true;
    static std::optional<Toolkit::Sprite> Read(const QString& place);
};

template <>
struct ResourceKind<Toolkit::Template> {
    static constexpr bool KeepBuiltIn = false;
    static std::optional<Toolkit::Template> Read(const QString& place);
};

template <>
struct ResourceKind<Toolkit::AudioClip> {
    static constexpr bool KeepBuiltIn = false;
    static std::optional<Toolkit::AudioClip> Read(const QString& place);
};

} // namespace Tessel::Update

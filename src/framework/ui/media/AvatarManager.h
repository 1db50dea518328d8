#pragma once

#include "framework/json/JToken.h"
#include "toolkit/Callback.h"
#include "toolkit/widgets/Image.h"

#include <QHash>

namespace UI {

/// Turns a player's avatar value, the number of a built-in avatar or the address of a picture, into a sprite.
/// A picture is downloaded once; with `keep` it also survives `cleanAvatars`.
class AvatarManager {
public:
    using JToken = Tessel::Data::Json::JToken;
    using OnAvatar = Toolkit::Callback<Toolkit::Sprite>;

    /// Answers at once unless it has to download. An unknown number gives the empty sprite, a picture that
    /// cannot be had avatar 0. A value of any other kind is logged and gets no answer.
    static void GetAvatar(const JToken& urlOrNum, OnAvatar onDone, bool keep = false);

    /// Shows avatar 0 at once and the real one when it is there, unless the image has moved on by then.
    static void SetAvatarForImage(Toolkit::Image* image, const JToken& urlOrNum, bool keep = false);

    /// The downloaded picture, or the empty sprite.
    static Toolkit::Sprite TryGetAvatar(const QString& url);
    static void cleanAvatars() { cleanableAvatars.clear(); }

private:
    static void Download(const QString& url, OnAvatar onDone, bool keep);

    static inline QHash<QString, Toolkit::Sprite> keepAvatars;
    static inline QHash<QString, Toolkit::Sprite> cleanableAvatars;
};

} // namespace UI

/*
 * Resolves an avatar value to a sprite: a number through the built-in atlas, a string through two
 * caches in memory or else a download that fills one of them. Setting an image goes the same way,
 * but first ends the image's earlier wait and shows the placeholder.
 */
#include "framework/ui/media/AvatarManager.h"

#include "framework/store/HttpManager.h"
#include "framework/store/UResources.h"
#include "framework/ui/util/GetOrAddComponent.h"
#include "toolkit/Log.h"

namespace UI {

using Tessel::Http::WebRequest;
using Toolkit::Sprite;

namespace {

constexpr QSize largestKept(256, 256);
constexpr float noTimeOut = 0;

/// Owns the one answer that an image still waits for.
class AwaitedAvatar : public Toolkit::Component {};

Sprite BuiltIn(const QString& name) {
    return Tessel::Update::UResources::Load<Atlas>("Avatars").value_or(Atlas()).GetSprite(name).value_or(
        Sprite());
}

Sprite Placeholder() {
    return BuiltIn("0");
}

/// Avatars stay in memory, so a photograph is kept no larger than it is ever shown.
Sprite Shrunk(const Sprite& picture) {
    const QSize size = picture.Size().toSize();
    if (size.boundedTo(largestKept) == size)
        return picture;
    // A picture of 1024 by 512 becomes 256 by 128. One of 2000 by 1 would round to a height of 0,
    // so each side is held to at least 1.
    return Sprite(picture.Render({size.scaled(largestKept, Qt::KeepAspectRatio).expandedTo({1, 1})}));
}

} // namespace

void AvatarManager::GetAvatar(const JToken& urlOrNum, OnAvatar onDone, bool keep) {
    if (urlOrNum.IsNumber())
        onDone(BuiltIn(urlOrNum.ToString()));
    else if (!urlOrNum.IsString())
        Toolkit::Log::Error("参数只能是整数或url:{0}", urlOrNum);
    else if (const Sprite cached = TryGetAvatar(urlOrNum.OptString()))
        onDone(cached);
    else
        Download(urlOrNum.OptString(), std::move(onDone), keep);
}

void AvatarManager::SetAvatarForImage(Toolkit::Image* image, const JToken& urlOrNum, bool keep) {
    auto* awaited = GetOrAddComponent<AwaitedAvatar>(image);
    // Ends the wait for an earlier avatar, whose late answer could otherwise take the place of the
    // new one.
    awaited->EndOwnedWork();
    image->SetSprite(Placeholder());
    // Skips the empty sprite of an unknown number, and leaves alone a picture that has replaced
    // the placeholder in the meantime.
    const auto show = [image, placeholder = image->GetSprite()](const Sprite& avatar) {
        if (avatar && image->GetSprite() == placeholder)
            image->SetSprite(avatar);
    };
    // The answer may come before this call returns, so the placeholder has to be set by now.
    GetAvatar(urlOrNum, {awaited, show}, keep);
}

Sprite AvatarManager::TryGetAvatar(const QString& url) {
    return keepAvatars.value(url, cleanableAvatars.value(url));
}

void AvatarManager::Download(const QString& url, OnAvatar onDone, bool keep) {
    const auto received = [=](const QString& error, const WebRequest& www) {
        const std::optional<Sprite> picture = error.isEmpty() ? www.Texture() : std::nullopt;
        // A failure is answered but not stored, so the next request for this url downloads again.
        if (!picture) {
            onDone(Placeholder());
            return;
        }
        const Sprite avatar = Shrunk(*picture);
        (keep ? keepAvatars : cleanableAvatars).insert(url, avatar);
        onDone(avatar);
    };
    Tessel::Http::HttpManager::Get(url, {Toolkit::Process(), received}, {}, noTimeOut);
}

} // namespace UI

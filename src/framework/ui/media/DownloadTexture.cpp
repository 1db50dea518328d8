/*
 * Fills `Pic` through the resource store, either waiting or with a callback; both ways end in
 * `SetPic`. That keeps and saves a usable picture, or logs the failure and removes the stored
 * copy.
 */
#include "framework/ui/media/DownloadTexture.h"

#include "framework/store/UResources.h"
#include "toolkit/Log.h"

namespace Tessel::UI {

using Update::UResources;

void DownloadTexture::Load() {
    if (NeedsLoad())
        SetPic(UResources::LoadAsset(Dir, URL));
}

void DownloadTexture::LoadAsync(Toolkit::Callback<> onDone) {
    if (!NeedsLoad()) {
        onDone();
        return;
    }
    const auto received = [this, onDone](const Http::WebRequest& download) {
        SetPic(download);
        onDone();
    };
    // This object owns the callback, which writes to its members and so must not outlive it.
    UResources::LoadAssetAsync(Dir, URL, {this, received});
}

void DownloadTexture::SetPic(const Http::WebRequest& download) {
    // A download without an error may still not hold a picture, so both are tested.
    const std::optional<Toolkit::Sprite> picture =
        download.Error.isEmpty() ? download.Texture() : std::nullopt;
    if (picture) {
        Pic = *picture;
        UResources::SaveAsset(Dir, URL, download);
        return;
    }
    Toolkit::Log::Error("Download Texture Fail! Error:{0}",
                        download.Error.isEmpty() ? "not a picture, or too large a one" : download.Error);
    // A damaged copy would otherwise stand in the way of every later download.
    UResources::RemoveAsset(Dir, URL);
}

} // namespace Tessel::UI

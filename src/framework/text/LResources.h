/*
 * Puts the folder of the current language in front of a path before `UResources` sees it; the
 * folder is read at the call, so an asynchronous load keeps the one it began with even if the
 * language changes meanwhile.
 */
#pragma once

#include "framework/store/UResources.h"
#include "framework/text/Localization.h"

namespace Tessel::Localization {

/// `UResources`, looking first in the folder of the current language.
class LResources {
    using UResources = Update::UResources;

public:
    template <class T>
    static std::optional<T> Load(const QString& path) {
        // With zh set, "Fonts" is asked for as "zh/Fonts"; callers pass the bare path, or the
        // prefix would be doubled.
        return UResources::Load<T>(Localization::ConvertAssetPath(path));
    }
    template <class T>
    static void LoadAsync(const QString& path, UResources::OnLoaded<T> onDone) {
        UResources::LoadAsync<T>(Localization::ConvertAssetPath(path), std::move(onDone));
    }
    static Http::WebRequest LoadStreamingAsset(const QString& path) {
        return UResources::LoadStreamingAsset(Localization::ConvertAssetPath(path));
    }
    static void LoadStreamingAssetAsync(const QString& path, UResources::OnFetched onDone) {
        UResources::LoadStreamingAssetAsync(Localization::ConvertAssetPath(path), std::move(onDone));
    }
    static std::optional<QString> ReqFile(const QString& name) {
        // The prefix goes on before `FileNameOf`, so the file name comes from the language's own
        // path.
        return UResources::ReqFile(Update::ResManager::FileNameOf(Localization::ConvertAssetPath(name)));
    }
};

} // namespace Tessel::Localization

#pragma once

#include "framework/store/Atlas.h"
#include "framework/store/ResManager.h"
#include "framework/store/WebRequest.h"

namespace Tessel::Update {

/// Resources by path, without extension: `UResources::Load<TextAsset>("Book/EndGame/3")`. `T` is any type
/// with a `ResourceKind`. A patch wins over the built-in resource, and what a language's folder lacks comes
/// from the shared one.
class UResources {
public:
    template <class T>
    using OnLoaded = Toolkit::Callback<std::optional<T>>;
    using OnFetched = Toolkit::Callback<const Http::WebRequest&>;

    template <class T>
    static std::optional<T> Load(const QString& path) {
        return Unwrap<T>(ResManager::Ins().Load(path, KindOf<T>()));
    }
    /// Answers in the next frame, or at once when the resource is cached.
    template <class T>
    static void LoadAsync(const QString& path, OnLoaded<T> onDone) {
        ResManager::Ins().LoadAsync(path, KindOf<T>(), {Toolkit::Process(), [onDone](const std::any& found) {
                                                            onDone(Unwrap<T>(found));
                                                        }});
    }

    /// A packaged file, by its name with extension. A downloaded file of that name without it wins.
    static Http::WebRequest LoadStreamingAsset(const QString& path);
    static void LoadStreamingAssetAsync(const QString& path, OnFetched onDone);

    /// The full path of the downloaded file of that name.
    static std::optional<QString> ReqFile(const QString& name) { return ResManager::Ins().ReqFile(name); }

    /// Whether `Load<Toolkit::Template>` has a scene of that name, which it then holds ready.
    static bool ReqScene(const QString& path) { return Load<Toolkit::Template>(path).has_value(); }
    static void ReqSceneAsync(const QString& path, Toolkit::Callback<bool> onDone);

    // A cache of downloads. `dir` ends in a slash. Loading never stores: the caller saves what proved usable.
    static Http::WebRequest LoadAsset(const QString& dir, const QString& url);
    static void LoadAssetAsync(const QString& dir, const QString& url, OnFetched onDone);
    static bool SaveAsset(const QString& dir, const QString& url, const Http::WebRequest& request);
    static bool RemoveAsset(const QString& dir, const QString& url);

private:
    template <class T>
    static ResManager::Kind KindOf() {
        const auto read = [](const QString& place) {
            std::optional<T> found = ResourceKind<T>::Read(place);
            return found ? std::any(std::move(*found)) : std::any();
        };
        return {typeid(T), read, ResourceKind<T>::KeepBuiltIn};
    }
    template <class T>
    static std::optional<T> Unwrap(const std::any& found) {
        return found.has_value() ? std::optional(std::any_cast<T>(found)) : std::nullopt;
    }
};

} // namespace Tessel::Update

#pragma once

#include "framework/store/IUpdateListener.h"
#include "framework/store/MainPakIndex.h"
#include "framework/store/PatchIndex.h"
#include "toolkit/Lifetime.h"

namespace Tessel::Update {

enum class UpdateType { NoUpdate = 0, MainPak = 1, Patch = 2 };

/// The hot-update client: asks the server for news and fills the update folder that `ResManager` reads.
/// A patch can hold a template, which is code, so it talks only over https or to this machine, and a patch
/// reaches the folder only when its MD5 is the announced one.
class UpdateManager {
public:
    static UpdateManager& Ins();

    /// Drops whatever is under way. When enabled, also deletes the patches of another version of the app.
    void Init(int versionCode, bool enable);

    /// The listener is an `IUpdateListener` and a `Toolkit::Owning`; it hears nothing once its work has
    /// ended.
    template <class T>
    void CheckUpdate(const QString& url, const JObject& customData, T* listener) {
        CheckUpdate(url, customData, listener, listener);
    }
    void CheckUpdate(const QString& url, const JObject& customData, IUpdateListener* listener,
                     Toolkit::Owner owner);

    /// Opens the new version's download page, after `OnFindMainUpdate`.
    void GoToMainUpdate();
    /// Downloads the patches and checks again, after `OnFindPatchUpdate`.
    void GotoPatchUpdate();

    /// -1 while updating is switched off.
    int PatchVersionCode() const { return _patchIndexLocal ? _patchIndexLocal->PatchVersion : -1; }

private:
    /// The patches of one download run, and how far it has come.
    struct Run {
        PatchIndex server;
        QStringList names;
        int applied = 0;
    };

    UpdateManager() = default;

    void SendCheck();
    void OnCheckReply(const QString& text);
    void Verify();

    QStringList ChoosePatches() const;
    void ApplyRemaining(Run run);
    void Download(const Run& run);
    void OnDownloaded(Run run, const QByteArray& content);
    bool Record(Run& run);
    void FinishRun(const Run& run);
    void FailRun(const QString& error);
    bool SaveLocalIndex();

    template <class... Parameters, class... Args>
    void Tell(void (IUpdateListener::*event)(Parameters...), Args... args) const {
        if (Listener && _listenerOwner.Alive())
            (Listener->*event)(args...);
    }

    bool isEnable = false;
    int VersionCode = 0;
    QString CheckUpdateUrl;
    JObject CustomData;
    IUpdateListener* Listener = nullptr;
    Toolkit::Owner _listenerOwner = Toolkit::Process();

    std::optional<MainPakIndex> _mainPakIndexFromServer;
    std::optional<PatchIndex> _patchIndexNew;
    std::optional<PatchIndex> _patchIndexLocal;
    UpdateType _updateType = UpdateType::NoUpdate;
    /// Owns the one request in flight.
    Toolkit::Lifetime _request;
};

} // namespace Tessel::Update

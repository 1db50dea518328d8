/*
 * Runs the update as a chain of steps joined by callbacks: a check is posted, its reply either
 * offers a new app, offers patches or starts a verification of the patches on disk, and the
 * listener decides whether to go on. A download run then takes the chosen patches one at a time,
 * records each in the local index and ends with a fresh check. Init must come first, as it opens
 * that index. Check and downloads share one request lifetime, so starting either ends what was
 * under way.
 */
#include "framework/store/UpdateManager.h"

#include "framework/store/CipherFileUtil.h"
#include "framework/store/HttpManager.h"
#include "framework/store/MD5Util.h"
#include "framework/store/ResManager.h"
#include "framework/store/UpdaterLog.h"
#include "framework/store/WebAddress.h"

#include <QDir>

namespace Tessel::Update {

using Http::HttpManager;
using Http::WebRequest;
using Security::DESFileUtil;
using Security::MD5Util;

namespace {

constexpr char unsafeAddress[] = "Updates are fetched only over https or from this machine";
constexpr float noTimeOut = 0;

QString InUpdateFolder(const QString& name) {
    return ResManager::FullDownloadDir() + name;
}

bool IsApplied(const QString& name, const Patch& patch) {
    // For a patch that orders a deletion, being applied means that its file is absent.
    if (patch.NeedDelete())
        return !QFile::exists(InUpdateFolder(name));
    return MD5Util::EqualIgnoreCase(MD5Util::GetMD5ForFile(InUpdateFolder(name)).value_or(""), patch.MD5);
}

/// An index that belongs to another version of the app, or cannot be read, takes its patches with it.
PatchIndex OpenLocalIndex(int versionCode) {
    const QString file = InUpdateFolder(PatchIndex::INDEX_FILE_NAME);
    if (!QFile::exists(file))
        return {};

    const std::optional<JObject> json =
        JToken::OptParse(DESFileUtil::DefaultRead(file).value_or("")).GetObject();
    const std::optional<PatchIndex> index = json ? PatchIndex::Read(*json, versionCode) : std::nullopt;
    if (index && index->Version == versionCode)
        return *index;

    // An index of another version is an expected case and goes without a warning; the folder is
    // emptied for both.
    if (!index)
        UpdaterLog::LogWaring("The patch index is damaged; the patches will be fetched anew");
    QDir(ResManager::FullDownloadDir()).removeRecursively();
    // The loader has to look again, or it would still count on the files just removed.
    ResManager::Ins().ReadDownloadDir();
    return {};
}

} // namespace

UpdateManager& UpdateManager::Ins() {
    static UpdateManager instance;
    return instance;
}

void UpdateManager::Init(int versionCode, bool enable) {
    // The request ends before the state is reset, so that a late reply cannot fill in an index
    // again.
    _request.End();
    _mainPakIndexFromServer.reset();
    _patchIndexNew.reset();
    isEnable = enable;
    VersionCode = versionCode;
    // Having no local index is how the rest of the class sees that updating is off:
    // PatchVersionCode gives -1 and GotoPatchUpdate returns at once.
    _patchIndexLocal = enable ? std::optional(OpenLocalIndex(versionCode)) : std::nullopt;
}

// The check

void UpdateManager::CheckUpdate(const QString& url, const JObject& customData, IUpdateListener* listener,
                                Toolkit::Owner owner) {
    if (!isEnable)
        return;
    // The address, data and listener are kept because FinishRun repeats the check without its
    // caller.
    CheckUpdateUrl = url;
    CustomData = customData;
    Listener = listener;
    _listenerOwner = std::move(owner);
    SendCheck();
}

void UpdateManager::SendCheck() {
    _request.End();
    if (!Http::WebAddress::IsHttpsOrLoopback(CheckUpdateUrl))
        return Tell(&IUpdateListener::OnError, unsafeAddress);

    JObject request{{"version", VersionCode}, {"patchVersion", PatchVersionCode()}};
    for (const JToken& member : CustomData)
        request.Add(member.Name(), member);
    const auto onReply = [this](const QString& error, const WebRequest& www) {
        error.isEmpty() ? OnCheckReply(www.Text()) : Tell(&IUpdateListener::OnError, error);
    };
    HttpManager::Post(CheckUpdateUrl, {{"P", request.ToString()}}, {_request, onReply}, {}, noTimeOut);
}

void UpdateManager::OnCheckReply(const QString& text) {
    const JToken reply = JToken::OptParse(text);
    if (!reply.IsObject())
        return Tell(&IUpdateListener::OnError, "The update server's answer cannot be read");
    if (reply["E"].IsString())
        return Tell(&IUpdateListener::OnError, reply["E"].AsString());

    const JObject answer = reply["P"].OptObject();
    // An answer without a type counts as NoUpdate and so leads to Verify.
    _updateType = answer["Type"].OptEnum(UpdateType::NoUpdate);
    // The patches of an earlier answer are dropped, so that GotoPatchUpdate cannot download them
    // after this one has offered a new app.
    _patchIndexNew.reset();
    if (_updateType == UpdateType::MainPak) {
        _mainPakIndexFromServer = MainPakIndex::Read(answer, VersionCode);
        return Tell(&IUpdateListener::OnFindMainUpdate, _mainPakIndexFromServer->Info);
    }
    if (_updateType != UpdateType::Patch && _updateType != UpdateType::NoUpdate)
        return;

    _patchIndexNew = PatchIndex::Read(answer, VersionCode);
    if (!_patchIndexNew)
        Tell(&IUpdateListener::OnError, "The update server named a patch that is not a plain file");
    else if (_updateType == UpdateType::Patch)
        Tell(&IUpdateListener::OnFindPatchUpdate, _patchIndexNew->PatchInfo,
             _patchIndexNew->TotalPatchSize());
    else
        Verify();
}

void UpdateManager::Verify() {
    QMap<QString, Patch> failed = _patchIndexLocal->Patches;
    // What stays is each recorded patch whose file no longer matches its record. If the index
    // holds a and b and the file of b was changed, only b is left, and it replaces the server's
    // list as the work for GotoPatchUpdate.
    failed.removeIf([](const auto& entry) { return IsApplied(entry.key(), entry.value()); });
    if (!failed.isEmpty())
        _patchIndexNew->Patches = failed;
    // A copy, because a listener may call back into this class during the events below and change
    // or reset the member.
    const PatchIndex repair = *_patchIndexNew;

    Tell(&IUpdateListener::OnVerifyStart);
    if (failed.isEmpty()) {
        Tell(&IUpdateListener::OnVerifySuccess);
        Tell(&IUpdateListener::OnPassUpdate);
    } else {
        // The offer comes before OnVerifyFail, so a listener that accepts it at once hears of the
        // failure with the download already started.
        Tell(&IUpdateListener::OnFindPatchUpdate, repair.PatchInfo, repair.TotalPatchSize());
        Tell(&IUpdateListener::OnVerifyFail);
    }
}

void UpdateManager::GoToMainUpdate() {
    if (_mainPakIndexFromServer)
        Http::WebAddress::Open(_mainPakIndexFromServer->URL);
}

// The download

void UpdateManager::GotoPatchUpdate() {
    if (!_patchIndexNew || !_patchIndexLocal)
        return;
    _request.End();
    // The run takes its own copy of the server's index and is not touched by later changes to the
    // member.
    ApplyRemaining({*_patchIndexNew, ChoosePatches()});
}

QStringList UpdateManager::ChoosePatches() const {
    const QMap<QString, Patch>& local = _patchIndexLocal->Patches;
    QStringList chosen;
    for (const auto& [name, patch] : _patchIndexNew->Patches.asKeyValueRange()) {
        // With version 3 recorded, a server version of 4 is chosen and 3 is passed over.
        const bool isNew = !local.contains(name) || patch.Version > local[name].Version;
        // After Verify the type is still NoUpdate, and then all are taken: a damaged file needs
        // fetching though its version is not newer. Deletions are repeated freely, as a missing
        // file counts as deleted.
        if (_updateType == UpdateType::NoUpdate || isNew || patch.NeedDelete())
            chosen.append(name);
    }
    return chosen;
}

void UpdateManager::ApplyRemaining(Run run) {
    // Deletions are done here in turn, and the first patch to download leaves the loop;
    // OnDownloaded comes back for the rest. For a deletion, a download and a deletion, the first
    // pass does one patch and the pass after the download does the last.
    while (run.applied < run.names.size()) {
        const QString name = run.names[run.applied];
        if (!run.server.Patches[name].NeedDelete())
            return Download(run);

        if (QFile file(InUpdateFolder(name)); file.exists() && !file.remove())
            return FailRun("Cannot delete the patch " + name);
        // Record has already reported the failure by way of SaveLocalIndex.
        if (!Record(run))
            return;
    }
    FinishRun(run);
}

void UpdateManager::Download(const Run& run) {
    const QString name = run.names[run.applied];
    // The server's base address is the pattern that the encoded name and the version fill in, so
    // the result is checked anew for each patch.
    const QString url = Toolkit::Format(run.server.PatchBaseURL.value_or(""),
                                        QUrl::toPercentEncoding(name, "!"), run.server.Patches[name].Version);
    if (!Http::WebAddress::IsHttpsOrLoopback(url))
        return FailRun(unsafeAddress);

    // The run travels inside the callback by value; no member holds its position.
    const auto onDone = [this, run](const QString& error, const WebRequest& www) {
        error.isEmpty() ? OnDownloaded(run, www.Bytes) : FailRun(error);
    };
    // The position is told counting from one, while `applied` counts from zero.
    const auto onProgress = [this, name, current = run.applied + 1,
                             total = int(run.names.size())](float progress) {
        Tell(&IUpdateListener::OnPatchDownloadProgress, name, progress, current, total);
    };
    HttpManager::Get(url, {_request, onDone}, {_request, onProgress}, noTimeOut);
}

void UpdateManager::OnDownloaded(Run run, const QByteArray& content) {
    // Or the request's last progress report would come after news of the next patch.
    _request.End();
    const QString name = run.names[run.applied];
    // The sum is checked in memory, before anything is written to the folder the loader reads.
    if (!MD5Util::EqualIgnoreCase(MD5Util::GetMD5(content), run.server.Patches[name].MD5))
        return FailRun("The patch " + name + " does not have the announced MD5");
    // The file is written before it is recorded, so the index does not name a download that failed
    // to reach the disk.
    if (!Toolkit::Files::Write(InUpdateFolder(name), content))
        return FailRun("Cannot write the patch " + name);
    if (Record(run))
        ApplyRemaining(run);
}

/// Enters the current patch in the local index and moves on to the next.
bool UpdateManager::Record(Run& run) {
    // The name is taken before the count goes up, so the first of three patches is reported as 1
    // of 3. The caller's run moves on too, being passed by reference.
    const QString name = run.names[run.applied++];
    _patchIndexLocal->Patches[name] = run.server.Patches[name];
    Tell(&IUpdateListener::OnPatchDownloadProgress, name, 1.0f, run.applied, int(run.names.size()));
    // Saving after each patch keeps the work done if a later one fails.
    return SaveLocalIndex();
}

void UpdateManager::FinishRun(const Run& run) {
    _patchIndexLocal->Version = VersionCode;
    // The patch version changes only once the whole run is through; until then a check still sends
    // the old one.
    _patchIndexLocal->PatchVersion = run.server.PatchVersion;
    if (!SaveLocalIndex())
        return;
    // The loader looks again before the listener is told, so the listener can load patched
    // resources right away.
    ResManager::Ins().ReadDownloadDir();
    Tell(&IUpdateListener::OnPatchDownloadFinish);
    if (isEnable) // the listener may have restarted the client
        SendCheck();
}

void UpdateManager::FailRun(const QString& error) {
    _request.End();
    // The loader must not go on looking for files that this run has deleted.
    ResManager::Ins().ReadDownloadDir();
    Tell(&IUpdateListener::OnPatchDownloadFail, error);
}

/// Fails the run when the index cannot be written.
bool UpdateManager::SaveLocalIndex() {
    const bool saved = DESFileUtil::DefaultWrite(InUpdateFolder(PatchIndex::INDEX_FILE_NAME),
                                                 _patchIndexLocal->ToJson().ToString());
    if (!saved)
        FailRun("Cannot write the patch index");
    return saved;
}

} // namespace Tessel::Update

#include "framework/store/ResManager.h"

#include "framework/store/ResourceKind.h"
#include "framework/text/LanguageEnum.h"
#include "toolkit/Files.h"
#include "toolkit/FrameLoop.h"
#include "toolkit/Stage.h"

#include <QDir>
#include <QResource>
#include <QScopeGuard>

namespace Tessel::Update {

namespace {

std::any ReadFromBundle(const QString& file, const QString& entry, const ResManager::Kind& kind) {
    const QString root = "/patch";
    if (!QResource::registerResource(file, root)) {
        Toolkit::Log::Error("The patch {0} is not a resource bundle", file);
        return {};
    }
    const QScopeGuard close([&] { QResource::unregisterResource(file, root); });
    return kind.read(':' + root + '/' + entry);
}

} // namespace

ResManager& ResManager::Ins() {
    // Never destroyed: what it caches cannot be freed once Qt has shut down.
    static ResManager& instance = *new ResManager;
    if (instance._listedDir != FullDownloadDir())
        instance.ReadDownloadDir();
    instance.WatchSceneLoads();
    return instance;
}

QString ResManager::FullDownloadDir() {
    return Toolkit::Files::DataFolder() + DOWNLOAD_DIR_NAME;
}

QStringList ResManager::Candidates(const QString& path) {
    using Localization::LanguageEnum;
    const std::optional<LanguageEnum> language = Localization::ParseLanguage(path.section('/', 0, 0));
    const QString shared = path.section('/', 1);
    if (!language || shared.isEmpty())
        return {path};
    if (language == LanguageEnum::fr)
        return {path, "en/" + shared, shared};
    return {path, shared};
}

std::any ResManager::Load(const QString& path, const Kind& kind) {
    const Key key(path, kind.type);
    if (const auto cached = CachedObjects.find(key); cached != CachedObjects.end())
        return cached->second;

    for (const QString& candidate : Candidates(path)) {
        // Templates name an atlas's sprites one by one, so a patch of the folder counts as well.
        const std::optional<QString> own = ReqFile(FileNameOf(candidate));
        const std::optional<QString> patch = own ? own : ReqFile(FileNameOf(candidate.section('/', 0, -2)));
        if (patch) {
            const std::any found = ReadFromBundle(*patch, candidate.section('/', own ? -1 : -2), kind);
            if (found.has_value())
                return CachedObjects[key] = found;
            if (own)
                return {};
        }
        if (const std::any found = kind.read(BuiltInFolder + candidate); found.has_value())
            return kind.keepBuiltIn ? CachedObjects[key] = found : found;
    }
    return {};
}

void ResManager::LoadAsync(const QString& path, const Kind& kind, OnLoaded onDone) {
    const Key key(path, kind.type);
    if (CachedObjects.contains(key) && !AsyncLoadingQueue.contains(key))
        return onDone(Load(path, kind));

    std::vector<OnLoaded>& waiting = AsyncLoadingQueue[key];
    if (waiting.empty())
        Toolkit::NextFrame({this, [=, this] { FinishAsyncLoad(path, kind); }});
    waiting.push_back(std::move(onDone));
}

void ResManager::FinishAsyncLoad(const QString& path, const Kind& kind) {
    const auto waiting = AsyncLoadingQueue.extract({path, kind.type});
    const std::any found = Load(path, kind);
    for (const OnLoaded& onDone : waiting.mapped())
        Toolkit::Guard([&] { onDone(found); });
}

std::optional<QString> ResManager::ReqFile(const QString& name) const {
    return DownloadedFiles.contains(name) ? std::optional(DownloadedFiles[name]) : std::nullopt;
}

void ResManager::ReadDownloadDir() {
    _listedDir = FullDownloadDir();
    CachedObjects.clear();
    DownloadedFiles.clear();
    QDir().mkpath(_listedDir);
    for (const QString& name : QDir(_listedDir).entryList(QDir::Files | QDir::Hidden))
        DownloadedFiles.insert(name, _listedDir + name);
}

void ResManager::WatchSceneLoads() {
    Toolkit::Stage* stage = Toolkit::Stage::Ins;
    if (!stage || _watchedStage == stage)
        return;
    _watchedStage = stage;
    stage->OnSceneLoaded.Add({this, [this] {
                                  Toolkit::NextFrame({this, [this] { CachedObjects.clear(); }});
                              }});
}

} // namespace Tessel::Update

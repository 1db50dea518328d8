#pragma once

#include "toolkit/Callback.h"

#include <QMap>
#include <QPointer>
#include <QString>
#include <any>
#include <map>
#include <optional>
#include <typeindex>
#include <vector>

namespace Tessel::Update {

/// Finds and caches resources; `UResources` is its typed front. A patch in the update folder wins over the
/// resource built into the app. A patch is a Qt binary resource file that is named after the resource's path
/// and holds the resource at its root: UI_!_GameBoard holds GameBoard.qml.
class ResManager : public Toolkit::Owning {
public:
    static constexpr char DOWNLOAD_DIR_NAME[] = "/Update/";
    static constexpr char DIR_SPLIT[] = "_!_";

    /// A `ResourceKind` with its type erased. An empty `std::any` is a missing resource.
    struct Kind {
        std::type_index type;
        std::any (*read)(const QString& place);
        bool keepBuiltIn;
    };
    using OnLoaded = Toolkit::Callback<const std::any&>;

    static ResManager& Ins();
    static QString FullDownloadDir();
    /// The name that a downloaded file for this path has.
    static QString FileNameOf(QString path) { return path.replace('/', DIR_SPLIT); }

    /// Where to look for a path, in order: "fr/Data", then "en/Data", then the shared "Data".
    static QStringList Candidates(const QString& path);

    std::any Load(const QString& path, const Kind& kind);
    void LoadAsync(const QString& path, const Kind& kind, OnLoaded onDone);

    /// The full path of the downloaded file of that name.
    std::optional<QString> ReqFile(const QString& name) const;
    /// Lists the downloaded files anew, and forgets what was loaded from the former ones.
    void ReadDownloadDir();

private:
    using Key = std::pair<QString, std::type_index>;

    ResManager() = default;

    void WatchSceneLoads();
    void FinishAsyncLoad(const QString& path, const Kind& kind);

    QString _listedDir;
    QPointer<QObject> _watchedStage;
    QMap<QString, QString> DownloadedFiles;
    std::map<Key, std::any> CachedObjects;
    std::map<Key, std::vector<OnLoaded>> AsyncLoadingQueue;
};

} // namespace Tessel::Update

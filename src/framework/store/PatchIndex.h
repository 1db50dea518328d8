#pragma once

#include "framework/json/Json.h"

#include <QMap>

namespace Tessel::Update {

/// One file of the update folder.
struct Patch {
    int Version = 0;
    float Size = 0;
    /// Empty when the file is to be deleted.
    QString MD5;

    bool NeedDelete() const { return MD5.isEmpty(); }
};

/// A set of patches: those the server offers, or those this device has applied.
struct PatchIndex {
    static constexpr char INDEX_FILE_NAME[] = ".patchIndex";

    /// Nothing when a patch's name is not a plain file name, or is the index's own: the names choose which
    /// files are written and deleted.
    static std::optional<PatchIndex> Read(const JObject& json, int versionCode);
    JObject ToJson() const;

    float TotalPatchSize() const;

    /// The app version that the patches belong to.
    int Version = -1;
    int PatchVersion = 0;
    /// {0} stands for a patch's name and {1} for its version.
    std::optional<QString> PatchBaseURL = "http://192.168.0.2/PatchDownload/{0}-{1}";
    QString PatchInfo = "默认补丁包更新公告";
    QMap<QString, Patch> Patches;
};

} // namespace Tessel::Update

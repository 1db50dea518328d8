#include "framework/store/PatchIndex.h"

#include <algorithm>

namespace Tessel::Update {

namespace {

bool IsPatchName(const QString& name) {
    const auto isForbidden = [](QChar c) { return c < u' ' || c == '/' || c == '\\' || c == ':'; };
    // Some file systems ignore letter case, and dots and blanks at the end.
    return !name.isEmpty() && std::ranges::none_of(name, isForbidden) && !name.endsWith('.') &&
           !name.endsWith(' ') && name.compare(PatchIndex::INDEX_FILE_NAME, Qt::CaseInsensitive) != 0;
}

} // namespace

std::optional<PatchIndex> PatchIndex::Read(const JObject& json, int versionCode) {
    PatchIndex index;
    index.Version = json["Version"].OptInt(versionCode);
    index.PatchVersion = json["PatchVersion"].OptInt();
    index.PatchBaseURL = json["URL"].GetString();
    index.PatchInfo = json["Info"].OptString();
    for (const JToken& member : json["Patches"].OptObject()) {
        if (!IsPatchName(member.Name()))
            return std::nullopt;
        const JObject patch = member.OptObject();
        index.Patches[member.Name()] = {patch["Version"].OptInt(), patch["Size"].OptFloat(),
                                        patch["MD5"].OptString()};
    }
    return index;
}

JObject PatchIndex::ToJson() const {
    JObject patches;
    for (const auto& [name, patch] : Patches.asKeyValueRange())
        patches[name] = JObject{{"Version", patch.Version}, {"Size", patch.Size}, {"MD5", patch.MD5}};
    return {{"Version", Version},
            {"PatchVersion", PatchVersion},
            {"PatchBaseURL", PatchBaseURL},
            {"Patches", patches}};
}

float PatchIndex::TotalPatchSize() const {
    float total = 0;
    for (const Patch& patch : Patches)
        total += patch.NeedDelete() ? 0 : patch.Size;
    return total;
}

} // namespace Tessel::Update

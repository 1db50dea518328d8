/*
 * Keeps the activities in a map by id, mirrored on disk by one file for each and an index of the
 * ids. Init fills the map from the disk and adds the query to the sync chain. The query reports
 * the versions held, and its answer goes through UpdateActivityList, which adds, replaces or
 * removes entries and then rewrites the index. The map owns the activities: pointers handed out
 * end with the replacement or removal of their activity, or when the map is cleared.
 */
#include "rewards/model/ActivityModule.h"

#include "client/core/ClientConfig.h"
#include "client/net/NetworkModule.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "framework/ui/dialogs/CommonTip.h"
#include "rewards/model/CacheFile.h"
#include "toolkit/Log.h"

#include <algorithm>

namespace GameClient {

namespace Log = Toolkit::Log;

namespace {

/// The first step of the chain; see docs/architecture.md.
constexpr int SyncPlace = 10;

// Lies in the same folder as the activities' files, so deleting that folder clears both.
const QString IndexFile = "Activity/Index";

QString FileOf(int id) {
    return "Activity/" + QString::number(id);
}

/// Runs `work`, and gives what it threw, if it did.
template <class Work>
std::optional<QString> Failure(Work&& work) {
    // What `work` did before it threw stays done; undoing it is left to the caller.
    try {
        work();
        return std::nullopt;
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    }
}

/// A member name of an answer, which must be a decimal id.
std::optional<int> IdOf(const QString& name) {
    bool ok = false;
    // `ok` turns false for a name such as "12a" and for a number too large for an int.
    const int id = name.toInt(&ok, 10);
    return ok ? std::optional(id) : std::nullopt;
}

} // namespace

void ActivityModule::Init(const JObject&, Toolkit::Callback<> done) {
    // The cache comes first, so that the first query can report what is already held. `done` does
    // not wait for the server.
    LoadCache();
    Client::Ins->Network->SyncChain.Add(
        SyncPlace, {.Name = "Activity.Query",
                    .Run = {this, [this](Toolkit::Callback<bool> answered) { QueryActivity(answered); }}});
    done();
}

void ActivityModule::LoadCache() {
    if (!CacheFile::IsFileExist(IndexFile))
        return;
    const auto clearAll = [] {
        Log::Error("Load local activity index failed! Clear all local cache.");
        CacheFile::DeleteDir("Activity");
    };
    const std::optional<QString> index = CacheFile::Read(IndexFile);
    const std::optional<JArray> ids = index ? JArray::Parse(*index) : std::nullopt;
    if (!ids) {
        clearAll();
        return;
    }
    // Failures of single files are caught further in; what arrives here is a broken index entry,
    // such as one without a whole number under "ID".
    const std::optional<QString> broken = Failure([&] {
        for (const JToken entry : *ids) {
            const int id = entry["ID"].AsInt();
            const QString file = FileOf(id);
            if (!CacheFile::IsFileExist(file))
                continue;
            const std::optional<QString> text = CacheFile::Read(file);
            bool added = false;
            // The record is not saved again, since it was just read from that very file.
            if (const std::optional<QString> error = Failure([&] {
                    const std::optional<JObject> json = text ? JObject::Parse(*text) : std::nullopt;
                    added = json && AddActivity(id, *json, false);
                }))
                Log::Error("The cached activity {0} cannot be read: {1}", id, *error);
            // Reached when the text could not be read or parsed, when the record threw, and when
            // it bears another id. The index may go on naming the id, as the check for the file
            // above skips it on the next load.
            if (!added) {
                Log::Error("Load local activity [{0}] cache failed! Delete the cache.", id);
                CacheFile::DeleteFile(file);
            }
        }
    });
    if (broken) {
        // Entries loaded before the broken one go too. Kept, they would be reported to the server
        // as held while their files are gone.
        activityDict.clear();
        clearAll();
    }
}

ActivityInfo* ActivityModule::Item(int activityID) const {
    const auto found = activityDict.find(activityID);
    return found == activityDict.end() ? nullptr : found->second.get();
}

void ActivityModule::QueryActivity(Toolkit::Callback<bool> onDone) {
    JArray list;
    // Pairs of id and version: activity 3 at version 7 and activity 5 at version 1 give
    // [[3,7],[5,1]].
    for (const auto& [id, activity] : activityDict)
        list.Add(JArray{id, activity->Version});
    Client::Ins->Network->Req("Activity.Query", JObject{{"list", list}},
                              {this,
                               [this, onDone](const RPCResp& resp) {
                                   bool read = resp.Success();
                                   if (read) {
                                       // An answer that is no object fails here, before anything
                                       // has changed. Single bad records are dealt with inside
                                       // UpdateActivityList.
                                       if (const std::optional<QString> error =
                                               Failure([&] { UpdateActivityList(resp.Ret.AsObject()); })) {
                                           Log::Warning("The reply to Activity.Query cannot be read: {0}",
                                                        *error);
                                           UI::CommonTip::Show(LocalizedUtil::t(LString::SYNC_BAD_REPLY));
                                           read = false;
                                       } else {
                                           FindActivity.Trigger();
                                       }
                                   }
                                   if (onDone)
                                       onDone(read);
                               }},
                              {.block = true, .allowRetry = false});
}

// An answer of {"3": {...}, "5": null} adds or replaces activity 3 and removes activity 5.
void ActivityModule::UpdateActivityList(const JObject& noticeList) {
    bool changed = false;
    for (const JToken value : noticeList) {
        const std::optional<int> id = IdOf(value.Name());
        if (!id) {
            Log::Warning("The activities' answer names {0}, which is no id", value.Name());
            continue;
        }
        if (!value.IsObject()) {
            // The |= makes the call every time; a short-circuiting || would skip removals once
            // something had changed.
            changed |= RemoveActivity(*id);
            continue;
        }
        // One record that cannot be read costs only itself.
        bool added = false;
        if (const std::optional<QString> error =
                Failure([&] { added = AddActivity(*id, value.AsObject(), true); }))
            Log::Warning("The activity {0} cannot be read: {1}", *id, *error);
        changed |= added;
    }
    // One write of the index serves the whole answer.
    if (changed)
        SaveIndex();
}

bool ActivityModule::AddActivity(int id, const JObject& json, bool save) {
    // Parsed before anything is touched, so a record that throws leaves the held activity and its
    // file as they were.
    auto activity = std::make_unique<ActivityInfo>(json);
    // Held and stored under one id only, or the index and the files would part ways.
    if (activity->ID != id) {
        Log::Warning("The activity under {0} calls itself {1}, and is dropped", id, activity->ID);
        return false;
    }
    // Must come before the save, because it deletes the file of the same name, and before the
    // emplace, which would not overwrite an existing entry.
    if (Item(id))
        RemoveActivity(id);
    if (save)
        CacheFile::Save(FileOf(id), activity->ToJson().ToString());
    activityDict.emplace(id, std::move(activity));
    return true;
}

bool ActivityModule::RemoveActivity(int id) {
    // The index is not rewritten here; UpdateActivityList does that after its loop.
    if (!activityDict.erase(id)) {
        Log::Error("RemoveActivity id={0} not exists!", id);
        return false;
    }
    CacheFile::DeleteFile(FileOf(id));
    return true;
}

void ActivityModule::SaveIndex() {
    JArray index;
    for (const auto& [id, activity] : activityDict)
        index.Add(JObject{{"ID", id}});
    CacheFile::Save(IndexFile, index.ToString());
}

std::vector<ActivityInfo*> ActivityModule::GetAllShowActivity() const {
    const bool videos = Client::Ins->Config->SupportIAA;
    std::vector<ActivityInfo*> shown;
    // Without SupportIAA, the activity that leads to "RemoveAdsDialog" is left out.
    for (const auto& [id, activity] : activityDict)
        if (activity->IsShow() && (videos || activity->GotoViewName.value_or("") != "RemoveAdsDialog"))
            shown.push_back(activity.get());
    // Lower Index first, then the later start, then the higher id. With Index and start of
    // (1,100), (1,200) and (0,50), the order is (0,50), (1,200), (1,100). Ids are unique, so no
    // two activities tie.
    std::ranges::sort(shown, [](const ActivityInfo* a, const ActivityInfo* b) {
        if (a->Index != b->Index)
            return a->Index < b->Index;
        if (a->StartTime != b->StartTime)
            return a->StartTime > b->StartTime;
        return a->ID > b->ID;
    });
    return shown;
}

// In ascending order of id, with the hidden and the ended ones included.
std::vector<ActivityInfo*> ActivityModule::GetAllActivityies() const {
    std::vector<ActivityInfo*> all;
    for (const auto& [id, activity] : activityDict)
        all.push_back(activity.get());
    return all;
}

} // namespace GameClient

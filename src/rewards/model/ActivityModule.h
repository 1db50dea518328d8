#pragma once

#include "client/core/BaseModule.h"
#include "client/core/ClientEvent.h"
#include "rewards/model/ActivityInfo.h"

#include <map>
#include <vector>

namespace GameClient {

/// The server's activities, which the main menu's carousel shows. A copy of each is kept on disk, so that
/// the carousel has them before the first answer, and the server is asked only for what changed.
class ActivityModule : public BaseModule {
public:
    /// After every answer that could be read, whether anything changed or not.
    static inline const ClientEvent FindActivity;

    /// Loads the cache. A damaged file costs its activity; a damaged index costs the whole cache.
    void Init(const JObject& db, Toolkit::Callback<> done) override;
    void Destroy() override { activityDict.clear(); }

    /// Null when no such activity is held.
    ActivityInfo* Item(int activityID) const;

    /// Asks for what changed since what is held. `onDone` gets whether the answer could be read; a
    /// failure changes nothing.
    void QueryActivity(Toolkit::Callback<bool> onDone);
    /// What the carousel shows now, in its order.
    std::vector<ActivityInfo*> GetAllShowActivity() const;
    std::vector<ActivityInfo*> GetAllActivityies() const;

    /// Holds the record under its own "_id", which must be `id`, and with `save` writes it to the cache.
    /// Throws on a record that cannot be read; false, holding nothing, for one under another id.
    bool AddActivity(int id, const JObject& json, bool save);
    bool RemoveActivity(int id);
    /// Takes an answer: a record for each new or changed activity, anything else for a removed one.
    void UpdateActivityList(const JObject& noticeList);
    void SaveIndex();

private:
    void LoadCache();

    std::map<int, std::unique_ptr<ActivityInfo>> activityDict;
};

} // namespace GameClient

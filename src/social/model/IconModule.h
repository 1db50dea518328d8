#pragma once

#include "client/core/BaseModule.h"
#include "social/model/SpriteData.h"

#include <map>

namespace GameClient {

/// The table "Icon", which the other tables name their pictures by.
class IconModule : public BaseModule {
public:
    /// Throws when a row lacks a column or repeats an id.
    void Init(const JObject& db, Toolkit::Callback<> cb) override;
    void Destroy() override { _icons.clear(); }

    /// Null for an id that is not in the table.
    const SpriteData* operator[](int id) const;

private:
    std::map<int, SpriteData> _icons;
};

} // namespace GameClient

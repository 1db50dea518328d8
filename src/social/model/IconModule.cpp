/*
 * Fills a map of icons from the "Icon" rows at Init and looks them up by id.
 */
#include "social/model/IconModule.h"

namespace GameClient {

void IconModule::Init(const JObject& db, Toolkit::Callback<> cb) {
    for (const JToken& row : db["Icon"].OptArray()) {
        const SpriteData icon(row.AsObject());
        // emplace leaves an existing entry alone and says so, which exposes the repeated id.
        if (!_icons.emplace(icon.ID, icon).second)
            throw std::runtime_error("Icon: the id " + std::to_string(icon.ID) + " is there twice");
    }
    cb();
}

const SpriteData* IconModule::operator[](int id) const {
    const auto found = _icons.find(id);
    // Map entries do not move, so the pointer holds until Destroy; catalogue items keep such
    // pointers.
    return found == _icons.end() ? nullptr : &found->second;
}

} // namespace GameClient

#pragma once

#include "stall/model/StallMemberInfo.h"

#include <memory>
#include <vector>

namespace GameClient {

/// The members that a search text finds: all for an empty text; the one whose player id it is for a
/// number; otherwise those whose name holds the text as it is typed.
std::vector<std::shared_ptr<StallMemberInfo>>
SearchMembers(const std::vector<std::shared_ptr<StallMemberInfo>>& members, const QString& text);

} // namespace GameClient

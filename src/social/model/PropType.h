#pragma once

namespace UI::Info {

/// The four cards, as the older version of the app and its shop number them.
enum class PropType { UndoMove = 101, Hint = 102, EditName = 103, ResetRecord = 104 };

} // namespace UI::Info

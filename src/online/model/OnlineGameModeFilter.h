#pragma once

namespace UI {

/// Which desks the lobby's list of live games shows. Every value but `All` is the number of an online
/// mode, and travels as the list's "mode".
enum class OnlineGameModeFilter {
    All = 0,
    Rank = 1,
    Normal5 = 2,
    Normal10 = 3,
    Normal20 = 4,
    Friend = 5,
};

} // namespace UI

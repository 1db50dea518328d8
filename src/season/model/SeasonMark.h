#pragma once

#include "client/core/NotifyMark.h"

namespace GameClient {

/// The red point of the ranked-battle entry: lit while the season service tells of seasons not seen.
/// Asked for by each main menu, which is when it is brought up to date.
NotifyMark& SeasonMark();

} // namespace GameClient

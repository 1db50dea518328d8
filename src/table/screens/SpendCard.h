#pragma once

#include "social/model/ItemType.h"
#include "toolkit/Callback.h"

#include <functional>

namespace UI {

/// Spends one card of `type` and then runs `afterUse`. Without a card the player is offered one for coins,
/// with `offerKey` naming the price, and the card bought is spent at once. `stillWanted` is asked just before
/// anything is spent; false ends the matter with nothing spent. Every step ends with `owner`.
void SpendCard(Toolkit::Owner owner, GameClient::ItemType type, const QString& offerKey,
               const std::function<bool()>& stillWanted, const std::function<void()>& afterUse);

} // namespace UI

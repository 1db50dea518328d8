#pragma once

#include "social/model/ItemData.h"

namespace GameClient {

/// An item that is used up. The server counts the cards; what one does is up to it and to the caller.
class Card : public ItemData {
public:
    using ItemData::ItemData;

protected:
    void Spend(const QString& action, const JObject& param, OnDone onDone) const;
    void TakeRemainder(const JObject& reply) const;
};

/// Takes back a move.
class BackCard final : public Card {
public:
    using Card::Card;
    void OnUse(int amount, const QStringList& args, OnDone onDone) override;
};

/// Shows a good move.
class TipCard final : public Card {
public:
    using Card::Card;
    void OnUse(int amount, const QStringList& args, OnDone onDone) override;
};

/// Gives the player the nickname `args[0]`.
class ChangeNameCard final : public Card {
public:
    using Card::Card;
    void OnUse(int amount, const QStringList& args, OnDone onDone) override;
};

/// Clears the player's wins and losses.
class ResetCard final : public Card {
public:
    using Card::Card;
    void OnUse(int amount, const QStringList& args, OnDone onDone) override;
};

} // namespace GameClient

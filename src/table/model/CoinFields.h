#pragma once

namespace UI {

/// The coin fields of the lobby, as the field tables give them. The one the player plays in is
/// `ChooseFieldDialog::CurField`.
class CoinFields {
public:
    /// The fields that every field table has a number for.
    static int Count();
    /// Whether `field` is an index of the field tables; -1 never is.
    static bool IsField(int field);
    /// The field whose stake that is; -1 for none.
    static int OfStake(int stake);
    /// Whether a player with these coins may play in the field. False for a number that is no field.
    static bool Admits(int field, int coins);
    /// The highest field whose minimum the coins reach; the lowest when they reach none.
    static int ForCoins(int coins);
    /// What the field pays its winner; 0 for a number that is no field.
    static int Stake(int field);
    /// What a game of the field costs each player when it starts; 0 for a number that is no field.
    static int EntryCost(int field);
};

} // namespace UI

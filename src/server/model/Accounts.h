#pragma once

#include "server/model/World.h"

namespace Server {

/// A user of the account service. Their progress in the game is a Player.
struct Account {
    int Id;
    QString OpenId;
    QString UserName;
    QString PasswordHash;
    bool CardBound;
};

/// The account service's users and their tokens.
class Accounts {
public:
    explicit Accounts(World& world) : _world(world) {}

    /// Both refuse the request when the text breaks the rules.
    static void CheckUserName(const QString& userName);
    static void CheckPassword(const QString& password);

    std::optional<Account> Find(int id) const;
    /// User names are compared without regard to case.
    std::optional<Account> Named(const QString& userName) const;
    /// Refuses the request when the token is unknown or has expired.
    Account WithToken(const QString& token) const;

    /// Refuses the request when the name is taken.
    Account Register(const QString& userName, const QString& passwordHash);
    /// The device's visitor account, made when missing. It gets the password in either case, since the one
    /// before cannot be read back.
    Account Visit(const QString& device, const QString& passwordHash);

    QString IssueToken(const Account& account);
    /// Also ends every token that the old password gave, the game's included.
    void ChangePassword(const Account& account, const QString& passwordHash);
    void MarkCardBound(const Account& account);

private:
    std::optional<Account> FindBy(const char* sql, Database::Values values) const;
    QString FreeVisitorName() const;

    World& _world;
};

} // namespace Server

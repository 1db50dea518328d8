/*
 * Keeps the users of the account service in the database, together with the tokens that stand for
 * their logins. Lookups go through FindBy, which turns a row into an Account, a copy that later
 * writes do not update. Callers hash a password before passing it in, and check its form and the
 * user name's with the two static checks, which Register does not repeat.
 */
#include "server/model/Accounts.h"

#include "server/base/Refusal.h"
#include "server/base/Secrets.h"
#include "server/model/Rules.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUuid>

namespace Server {

void Accounts::CheckUserName(const QString& userName) {
    // contains would accept a match anywhere, so the pattern is anchored at both ends. \z is
    // stricter than $, which would also allow a line break at the end.
    Require(userName.contains(QRegularExpression(R"(\A[A-Za-z0-9_]{6,16}\z)")), Messages::BadUserName);
}

void Accounts::CheckPassword(const QString& password) {
    // The range from ! to ~ is the printable ASCII characters without the space.
    Require(password.contains(QRegularExpression(R"(\A[!-~]{6,16}\z)")), Messages::BadPassword);
}

std::optional<Account> Accounts::Find(int id) const {
    return FindBy("SELECT * FROM account WHERE id = ?", {id});
}

std::optional<Account> Accounts::Named(const QString& userName) const {
    return FindBy("SELECT * FROM account WHERE user_name = ?", {userName});
}

Account Accounts::WithToken(const QString& token) const {
    // The table holds digests, so the token is digested before the lookup. A token whose expiry
    // equals the present time no longer counts, which agrees with the clean-up in IssueToken.
    const auto account = FindBy("SELECT * FROM account WHERE id = (SELECT account FROM account_token WHERE "
                                "token = ? AND expires > ?)",
                                {Secrets::Digest(token), _world.Now()});
    Require(account.has_value(), Messages::LoginExpired);
    return *account;
}

Account Accounts::Register(const QString& userName, const QString& passwordHash) {
    Require(!Named(userName), Messages::UserNameTaken);
    const int id =
        _world.Db.Insert("INSERT INTO account (open_id, user_name, password_hash) VALUES (?, ?, ?)",
                         {QUuid::createUuid().toString(QUuid::Id128), userName, passwordHash});
    return Find(id).value();
}

Account Accounts::Visit(const QString& device, const QString& passwordHash) {
    const auto known = FindBy("SELECT * FROM account WHERE visitor_device = ?", {device});
    // A new account is registered without a device; the update below ties it to this one, so that
    // the next visit finds it.
    const int id = known ? known->Id : Register(FreeVisitorName(), passwordHash).Id;
    _world.Db.Run("UPDATE account SET visitor_device = ?, password_hash = ? WHERE id = ?",
                  {device, passwordHash, id});
    return Find(id).value();
}

QString Accounts::IssueToken(const Account& account) {
    // The plain token exists only in the returned value, and cannot be read from the table later.
    const QString token = Secrets::NewToken();
    _world.Db.Run("DELETE FROM account_token WHERE expires <= ?", {_world.Now()});
    _world.Db.Run(
        "INSERT INTO account_token (token, account, expires) VALUES (?, ?, ?)",
        {Secrets::Digest(token), account.Id, _world.Now() + Rules::AccountTokenDays * Rules::SecondsInDay});
    return token;
}

void Accounts::ChangePassword(const Account& account, const QString& passwordHash) {
    _world.Db.Run("UPDATE account SET password_hash = ? WHERE id = ?", {passwordHash, account.Id});
    _world.Db.Run("DELETE FROM account_token WHERE account = ?", {account.Id});
    // The game's tokens are kept with the players, so they have to be cleared apart from the
    // account's.
    _world.Db.Run("UPDATE player SET token = NULL WHERE account = ?", {account.Id});
}

void Accounts::MarkCardBound(const Account& account) {
    _world.Db.Run("UPDATE account SET card_bound = 1 WHERE id = ?", {account.Id});
}

std::optional<Account> Accounts::FindBy(const char* sql, Database::Values values) const {
    const std::optional<Row> row = _world.Db.First(sql, values);
    if (!row)
        return std::nullopt;
    return Account{row->Int("id"), row->Text("open_id"), row->Text("user_name"), row->Text("password_hash"),
                   row->Int("card_bound") != 0};
}

QString Accounts::FreeVisitorName() const {
    QString name;
    // bounded leaves out its upper limit, so the number has exactly eight digits. The name is then
    // 14 characters long and passes CheckUserName.
    do
        name = QString("guest_%1").arg(QRandomGenerator::global()->bounded(10'000'000, 100'000'000));
    while (Named(name));
    return name;
}

} // namespace Server

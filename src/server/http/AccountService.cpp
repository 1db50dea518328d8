/*
 * Answers the account requests that come over HTTP: visitor login, login by name, registration and
 * binding an identity card. The three ways in all end in Admit, which issues a token and builds
 * the same reply. Where a new password has to be hashed, the handler returns two steps: the first
 * hashes and holds only copied values, the second takes the hash and works with the database.
 */
#include "server/base/Refusal.h"
#include "server/base/Secrets.h"
#include "server/http/PasswordCheck.h"
#include "server/http/Services.h"

#include <QRegularExpression>

namespace Server {
namespace {

// The client tells the outcome by "code": 0 comes with data, 1 from Explain with a reason in the
// sender's language.
HttpResponse Success(const JObject& data) {
    return HttpResponse::Json({{"code", 0}, {"msg", ""}, {"data", data}});
}

HttpResponse Explain(const HttpRequest& request, const Message& reason) {
    return HttpResponse::Json({{"code", 1}, {"msg", reason.In(request.Speaks)}});
}

// The client stores the user name and password of the reply, not those that were typed, and logs in with
// them at its next start.
HttpResponse Admit(World& world, const Account& account, const QString& password) {
    return Success({
        {"username", account.UserName},
        {"password", password},
        {"open_id", account.OpenId},
        {"token", Accounts(world).IssueToken(account)},
        {"id_card", account.CardBound},
    });
}

HttpResponse LoginWithVisitor(World& world, const HttpRequest& request) {
    const QString device = request.Fields.Device("device");
    // The plain password goes back only in the reply; the accounts get its hash.
    const QString password = Secrets::NewPassword();
    return HttpResponse::After([=] { return Secrets::HashPassword(password); },
                               [=, &world](const QString& hash) {
                                   return Admit(world, Accounts(world).Visit(device, hash), password);
                               });
}

HttpResponse LoginWithUserName(World& world, const HttpRequest& request) {
    // Kept for the reply, since the account passed to the callback is not where the plain password
    // comes from.
    const QString password = request.Fields.OptionalText("pwd");
    return CheckPassword(world, request,
                         [=, &world](const Account& account) { return Admit(world, account, password); });
}

HttpResponse RegisterWithUserName(World& world, const HttpRequest& request) {
    const QString userName = request.Fields.OptionalText("username");
    const QString password = request.Fields.OptionalText("pwd");
    // Both checks throw before the slow hashing is begun, so a name or password of the wrong form
    // costs none.
    Accounts::CheckUserName(userName);
    Accounts::CheckPassword(password);
    return HttpResponse::After([=] { return Secrets::HashPassword(password); },
                               [=, &world](const QString& hash) {
                                   return Admit(world, Accounts(world).Register(userName, hash), password);
                               });
}

// There is no registry to ask, so only the form is checked. Name and number go no further than this.
HttpResponse BindCard(World& world, const HttpRequest& request) {
    // The token decides whose account is marked; the request names no other.
    const Account account = Accounts(world).WithToken(request.Fields.OptionalText("token"));
    // Either 1 + 14 = 15 digits, or 1 + 16 + 1 = 18 characters, of which the last may be an X. The
    // anchors make the whole text count, so even a trailing line break is refused.
    const QRegularExpression number(R"(\A[1-9]([0-9]{14}|[0-9]{16}[0-9Xx])\z)");
    const qsizetype nameLength = request.Fields.OptionalText("cardname").trimmed().size();
    Require(nameLength >= 2 && nameLength <= 20 && request.Fields.OptionalText("cardid").contains(number),
            Messages::BadIdentityCard);
    Accounts(world).MarkCardBound(account);
    return Success({});
}

} // namespace

// Explain is given with each handler, so that a refusal reaches the client in the same form as a
// success.
void AddAccountService(HttpServer& http) {
    http.Post("/ucenter/user/login_with_visitor", LoginWithVisitor, Explain);
    http.Post("/ucenter/user/login_with_username", LoginWithUserName, Explain);
    http.Post("/ucenter/user/register_with_username", RegisterWithUserName, Explain);
    http.Post("/ucenter/user/bind_card", BindCard, Explain);
}

} // namespace Server

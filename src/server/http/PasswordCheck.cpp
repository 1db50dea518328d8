#include "server/http/PasswordCheck.h"

#include "server/base/Refusal.h"
#include "server/base/Secrets.h"

namespace Server {

HttpResponse CheckPassword(World& world, const HttpRequest& request,
                           std::function<HttpResponse(const Account&)> then) {
    const QString userName = request.Fields.OptionalText("username");
    const QString password = request.Fields.OptionalText("pwd");
    const std::optional<Account> before = Accounts(world).Named(userName);
    const QString hash = before ? before->PasswordHash : QString();

    const auto finish = [=, &world](bool matches) {
        // The password may have been changed while the old one was being checked.
        const std::optional<Account> account = Accounts(world).Named(userName);
        Require(matches && account && account->PasswordHash == hash, Messages::WrongPassword);
        return then(*account);
    };
    return HttpResponse::After([=] { return Secrets::PasswordMatches(password, hash); }, finish);
}

} // namespace Server

/*
 * Builds the HTML pages that players open in a browser, and takes the two forms that change
 * something: feedback and a new password. A route's handler reads the request's fields, asks the
 * mailbox, player or account model, and hands named values to Page. Refusals raised by the models
 * on the way are not caught here; every route is registered with RefusalPage for its own answer.
 * The handlers keep no state between requests.
 */
#include "server/base/Address.h"
#include "server/base/Refusal.h"
#include "server/base/Secrets.h"
#include "server/http/Page.h"
#include "server/http/PasswordCheck.h"
#include "server/http/Services.h"
#include "server/model/Mailbox.h"
#include "server/model/Player.h"
#include "server/model/Rules.h"

#include <QUrl>

namespace Server {
namespace {

HttpServer::Handler Plain(const QString& name) {
    return [name](World&, const HttpRequest& request) { return Page(request, name); };
}

HttpResponse ShowFeedback(World& world, const HttpRequest& request) {
    JArray messages;
    for (const Feedback& message : Mailbox(world).Open(request.Fields.OptionalDevice("udid")))
        messages.Add(
            JObject{{"date", message.Date}, {"content", message.Content}, {"answer", message.Answer}});
    return Page(request, "feedback",
                {
                    {"udid", request.Fields.OptionalText("udid")},
                    {"uid", request.Fields.OptionalText("uid")},
                    {"sent", request.Fields.OptionalText("sent")},
                    {"messages", messages},
                });
}

HttpResponse PostFeedback(World& world, const HttpRequest& request) {
    const Params& form = request.Fields;
    const QString device = form.OptionalDevice("udid");
    // Anyone can write any id into the address, so it counts only from the device that player last used.
    const std::optional<Player> player = Player::Find(world, form.OptionalText("uid").toInt());
    // The device must not be empty, or a request without one could match a player whose last
    // device is blank. An unconfirmed message is still posted, but without a player's id.
    const bool confirmed = player && !device.isEmpty() && player->Record().Text("last_device") == device;
    Mailbox(world).Post(device, request.From, confirmed ? QString::number(player->Id()) : QString(),
                        form.OptionalText("content", 2 * Rules::MaxFeedbackLength));

    // By a redirect, so that reloading the page does not send the message again.
    return HttpResponse::Redirect(
        "/feedback?sent=1&udid=" + QUrl::toPercentEncoding(form.OptionalText("udid")) +
        "&uid=" + QUrl::toPercentEncoding(form.OptionalText("uid")));
}

HttpResponse ShowBind(World& world, const HttpRequest& request) {
    const Params& query = request.Fields;
    const Row player =
        Player::WithToken(world, query.OptionalText("uid").toInt(), query.OptionalText("token")).Record();
    // A player may have no account, and the page then gets an empty user name instead of a
    // refusal.
    const std::optional<Account> account = Accounts(world).Find(player.Int("account"));
    return Page(request, "bind",
                {{"id", player.Int("id")},
                 {"name", player.Text("name")},
                 {"userName", account ? account->UserName : ""}});
}

// The ports are captured by value, because the handler runs long after this call has returned.
// "localhost" is compared as text since QHostAddress parses only numeric addresses, such as
// 127.0.0.1.
HttpServer::Handler Share(quint16 gamePort, quint16 servicesPort) {
    return [=](World&, const HttpRequest& request) {
        return Page(request, "share",
                    {
                        {"server", Address("ws", request.Host, gamePort)},
                        {"services", Address("http", request.Host, servicesPort)},
                        {"loopback", request.Host == "localhost" || QHostAddress(request.Host).isLoopback()},
                    });
    };
}

HttpResponse ShowUserCentre(World& world, const HttpRequest& request) {
    // The login arrives as JSON text inside the single field "data", so it is parsed and wrapped
    // in Params to be read like other fields.
    const Params data(JToken::OptParse(request.Fields.OptionalText("data", 4096)));
    const Account account = Accounts(world).WithToken(data.OptionalText("token"));
    return Page(request, "user_centre", {{"userName", account.UserName}, {"cardBound", account.CardBound}});
}

HttpResponse ChangePassword(World& world, const HttpRequest& request) {
    const QString password = request.Fields.OptionalText("newpwd");
    Accounts::CheckPassword(password);
    // The new password's form is checked first, so a bad one is refused before the current
    // password is looked at. The lambdas copy the request, the account and the password, since
    // they may run after this function returns; only the world is held by reference.
    return CheckPassword(world, request, [=, &world](const Account& account) {
        const auto store = [=, &world](const QString& hash) {
            Accounts(world).ChangePassword(account, hash);
            return Page(request, "password_changed");
        };
        // The hashing step captures nothing but the password, so it does not touch the world. Its
        // result is passed to store, which does the writing.
        return HttpResponse::After([=] { return Secrets::HashPassword(password); }, store);
    });
}

} // namespace

void AddWebPages(HttpServer& http, quint16 gamePort) {
    http.Get("/feedback", ShowFeedback, RefusalPage);
    http.Post("/feedback", PostFeedback, RefusalPage);
    http.Get("/bind", ShowBind, RefusalPage);
    // The server must already be listening when this runs, because the first entry of its port
    // list is taken here.
    http.Get("/share", Share(gamePort, http.serverPorts().first()), RefusalPage);
    http.Get("/ucenter/user/license.html", Plain("license"), RefusalPage);
    http.Get("/ucenter/user/privacy.html", Plain("privacy"), RefusalPage);
    http.Get("/ucenter/user/reset_password.html", Plain("reset_password"), RefusalPage);
    http.Get("/user/my.html", ShowUserCentre, RefusalPage);
    http.Post("/user/password", ChangePassword, RefusalPage);
}

} // namespace Server

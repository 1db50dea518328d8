#include "server/base/Refusal.h"
#include "server/http/Services.h"
#include "server/model/Mailbox.h"
#include "server/model/Reports.h"

namespace Server {
namespace {

enum UpdateType { NoUpdate, MainPackage, Patch };

JToken Upload(World& world, const Params& params, const HttpRequest& request) {
    Reports(world).Store(params, request.From);
    const JObject settings = world.Config.Read();
    JObject result{{"hbTime", settings["hbTime"].OptInt()}};
    if (settings["config"].IsObject())
        result["config"] = settings["config"];
    return result;
}

JToken Alive(World& world, const Params& params, const HttpRequest&) {
    Reports(world).MarkAlive(params.Text("sessionId", 1, 256));
    return true;
}

JToken RedPoint(World& world, const Params& params, const HttpRequest&) {
    return Mailbox(world).HasUnreadAnswer(params.Device("udid"));
}

HttpResponse CheckUpdate(World& world, const HttpRequest& request) {
    const Params client(JToken::OptParse(request.Fields.Text("P", 2, 4096)));
    const int version = client.Int("version");
    const JObject settings = world.Config.Read();
    const JObject package = settings["mainPackage"].OptObject();
    const JObject patch = settings["patch"].OptObject();

    JObject answer{{"Type", NoUpdate}};
    if (package["Version"].OptInt() > version) {
        answer.Merge(package)["Type"] = MainPackage;
    } else if (patch["Version"].OptInt(-1) == version) {
        // A client that is up to date gets the index too, to fetch again any file that it finds damaged.
        const bool behind = patch["PatchVersion"].OptInt() > client.Unchecked("patchVersion").OptInt();
        answer.Merge(patch)["Type"] = behind ? Patch : NoUpdate;
    }
    return HttpResponse::Json({{"P", answer}});
}

// A client deletes a batch of reports that is answered with an error, but keeps it when the transport
// fails. So a fault of ours is an HTTP error.
HttpResponse Explain(const HttpRequest& request, const Message& reason) {
    using enum HttpResponse::Status;
    return HttpResponse::Json({{"E", reason.In(request.Speaks)}},
                              reason == Messages::ServerFault ? InternalServerError : Ok);
}

/// Wraps an action whose parameters and result both travel as {"P": ...}.
HttpServer::Handler Api(JToken (*action)(World&, const Params&, const HttpRequest&)) {
    return [action](World& world, const HttpRequest& request) {
        const Params body(JToken::OptParse(request.Content()));
        return HttpResponse::Json({{"P", action(world, body.Object("P"), request)}});
    };
}

} // namespace

void AddPlatformService(HttpServer& http) {
    http.Post("/api/report/upload", Api(Upload), Explain);
    http.Post("/api/report/alive", Api(Alive), Explain);
    http.Post("/api/feedback/redpoint", Api(RedPoint), Explain);
    http.Post("/api/update/check", CheckUpdate, Explain);
}

} // namespace Server

#include "server/actions/Actions.h"
#include "server/base/Address.h"
#include "server/model/Activities.h"

namespace Server {
namespace {

constexpr int MaxHeldActivities = 200;

/// The HTTP services at the address by which this client reached the game socket.
QString ServicesUrl(Call& call) {
    QHostAddress host = call.Sender.Reached;
    bool mapped = false;
    if (const quint32 v4 = host.toIPv4Address(&mapped); mapped)
        host = QHostAddress(v4);
    return Address("http", host.toString(), call.State.ServicesPort);
}

JToken Query(Call& call) {
    return Activities(call.State)
        .ChangesFor(call.Args.Array("list", MaxHeldActivities), call.Sender.Speaks, ServicesUrl(call));
}

} // namespace

std::vector<Action> ActivityActions() {
    return {{"Activity.Query", Query}};
}

} // namespace Server

/*
 * Polls the socket client while enabled and shows the one icon whose index matches the state.
 */
#include "client/net/NetworkStateIcon.h"

#include "client/net/NetworkModule.h"
#include "toolkit/FrameLoop.h"

static const Toolkit::QmlType<NetworkStateIcon> qmlType("NetworkStateIconBase");

int NetworkStateIcon::StateFor(bool connected, int ping) {
    // The socket client sets the ping to -1 when the line drops.
    if (!connected || ping < 0)
        return 0;
    // 500 gives 3, 501 gives 2, 1000 still 2, and 1001 gives 1.
    return ping > 1000 ? 1 : ping > 500 ? 2 : 3;
}

void NetworkStateIcon::OnEnable() {
    Refresh();
    Toolkit::Repeat(1, 1, {WhileEnabled(), [this] { Refresh(); }});
}

void NetworkStateIcon::Refresh() {
    const Tessel::RPC::WsClient& ws = GameClient::Client::Ins->Network->Ws;
    const int state = StateFor(ws.IsConnected(), ws.Ping);
    for (int i = 0; i < icons.size(); ++i)
        icons[i]->setVisible(i == state);
}

#include "server/base/Listener.h"

#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

using namespace std::chrono_literals;

namespace Server {
namespace {

/// For the database, the files and the threads of this process, which may be the game's too.
constexpr int ReservedDescriptors = 32;
/// So that a crowd at the door does not keep the connections inside waiting.
constexpr int MaxAcceptsAtOnce = 32;
constexpr auto RestWhenOut = 100ms;

qint64 DescriptorLimit() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    return limit.rlim_cur == RLIM_INFINITY ? std::numeric_limits<qint64>::max()
                                           : static_cast<qint64>(limit.rlim_cur);
}

} // namespace

Listener::Listener() {
    // Qt's own accepting stops before it starts: it takes no connection while this many wait.
    setMaxPendingConnections(0);
    _rest.setSingleShot(true);
    _rest.setInterval(RestWhenOut);
    connect(&_rest, &QTimer::timeout, this, [this] { _waiting->setEnabled(true); });
}

bool Listener::Listen(const QHostAddress& address, quint16 port) {
    if (!listen(address, port))
        return false;
    pauseAccepting();
    _waiting.emplace(socketDescriptor(), QSocketNotifier::Read);
    connect(&*_waiting, &QSocketNotifier::activated, this, &Listener::AcceptWaiting);
    return true;
}

// A descriptor is always the lowest one free, so one near the limit means that few are left.
void Listener::AcceptWaiting() {
    for (int count = 0; count < MaxAcceptsAtOnce; ++count) {
        const int descriptor = ::accept4(socketDescriptor(), nullptr, nullptr, SOCK_CLOEXEC);
        if (descriptor < 0 && (errno == EINTR || errno == ECONNABORTED))
            continue;
        if (descriptor < 0 && (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM)) {
            _waiting->setEnabled(false);
            _rest.start();
        }
        if (descriptor < 0)
            return;

        if (descriptor >= DescriptorLimit() - ReservedDescriptors)
            ::close(descriptor);
        else
            incomingConnection(descriptor);
    }
}

} // namespace Server

#pragma once

#include <QUrl>
#include <functional>

/// Checks for an address that came from outside, and the one way to open it.
namespace Tessel::Http::WebAddress {

/// Http or https, with a host.
bool IsHttp(const QUrl& url);
/// The host is this machine.
bool IsLoopback(const QUrl& url);
/// Nobody on the way can read or change what travels: https, or http that never leaves this machine.
bool IsHttpsOrLoopback(const QUrl& url);

/// Opens an http or https address in the browser. Any other is logged and refused.
bool Open(const QString& url);

/// While one exists, it gets the addresses that `Open` would give to the browser.
class Interceptor {
public:
    explicit Interceptor(std::function<void(const QString&)> onOpen);
    ~Interceptor();
    Q_DISABLE_COPY_MOVE(Interceptor)

private:
    std::function<void(const QString&)> _previous;
};

} // namespace Tessel::Http::WebAddress

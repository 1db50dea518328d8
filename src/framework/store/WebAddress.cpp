/*
 * Judges addresses by scheme and host, and passes those that qualify to the browser or to the
 * interceptor now in place.
 */
#include "framework/store/WebAddress.h"

#include "toolkit/Log.h"

#include <QDesktopServices>
#include <QHostAddress>

namespace Tessel::Http::WebAddress {

namespace {
std::function<void(const QString&)> interceptor;
}

bool IsHttp(const QUrl& url) {
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https");
}

bool IsLoopback(const QUrl& url) {
    // QHostAddress reads numeric addresses and looks up no names, so "localhost" needs its own
    // test.
    return url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
}

bool IsHttpsOrLoopback(const QUrl& url) {
    return IsHttp(url) && (url.scheme() == "https" || IsLoopback(url));
}

bool Open(const QString& url) {
    if (!IsHttp(url)) {
        // Without the address: its query may hold a login token.
        Toolkit::Log::Warning("Refused to open an address that is not http or https");
        return false;
    }
    // The interceptor comes after the check, so it does not see refused addresses.
    if (!interceptor)
        return QDesktopServices::openUrl(url);
    interceptor(url);
    return true;
}

Interceptor::Interceptor(std::function<void(const QString&)> onOpen)
    : _previous(std::exchange(interceptor, std::move(onOpen))) {}

Interceptor::~Interceptor() {
    // Each one puts back what it replaced, so nested ones must end in reverse order.
    interceptor = std::move(_previous);
}

} // namespace Tessel::Http::WebAddress

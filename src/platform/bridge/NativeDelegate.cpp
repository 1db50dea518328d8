/*
 * Pairs answers and events from the Java side with their handlers. An answer's handler waits under
 * a number and is used once, while an event's handlers stay until they are removed.
 */
#include "platform/bridge/NativeDelegate.h"

#include "toolkit/FrameLoop.h"

namespace GameClient {

namespace {

NativeAnswer Parse(const QString& content) {
    return JToken::OptParse(content).GetObject();
}

} // namespace

int NativeDelegate::WrapCallback(NativeHandler cb) {
    if (!cb)
        return -1;
    // Counting up first makes 1 the first id, so no handler ever gets 0 or -1.
    cbList[++cbID] = std::move(cb);
    return cbID;
}

void NativeDelegate::OnCallback(int id, const QString& content) {
    // extract takes the handler out of the map at once, so a second answer with the same id, or an
    // unknown id, does nothing.
    if (const auto waiting = cbList.extract(id))
        Toolkit::NextFrame({this, [cb = waiting.mapped(), content] { cb(Parse(content)); }});
}

void NativeDelegate::OnEvent(const QString& evt, const QString& content) {
    if (const auto handlers = evtList.find(evt); handlers != evtList.end())
        handlers->second.FireGuarded(Parse(content));
}

} // namespace GameClient

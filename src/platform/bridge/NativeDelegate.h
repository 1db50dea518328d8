#pragma once

#include "framework/json/Json.h"
#include "toolkit/Signal.h"

#include <map>

namespace GameClient {

/// What the Java side sent; nothing when that was not a JSON object, which is how it reports failure.
using NativeAnswer = std::optional<JObject>;
using NativeHandler = Toolkit::Callback<NativeAnswer>;

/// Matches what the Java side says with those who wait for it: answers by id, events by name.
class NativeDelegate : public Toolkit::Owning {
public:
    void RegisterEvent(const QString& evt, NativeHandler cb) { evtList[evt].Add(std::move(cb)); }
    void RemoveEvent(const QString& evt, const NativeHandler& cb) { evtList[evt].Remove(cb); }

    /// The id under which Java can answer `cb` once; -1 without a handler.
    int WrapCallback(NativeHandler cb);

    /// Runs the handler in the next frame, so never inside the call that it answers.
    void OnCallback(int id, const QString& content);
    /// Runs the handlers at once.
    void OnEvent(const QString& evt, const QString& content);

private:
    std::map<QString, Toolkit::Signal<NativeAnswer>> evtList;
    std::map<int, NativeHandler> cbList;
    int cbID = 0;
};

} // namespace GameClient

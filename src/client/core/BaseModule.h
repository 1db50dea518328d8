#pragma once

#include "framework/json/Json.h"
#include "toolkit/Callback.h"

namespace GameClient {

/// One feature's state and requests. The client root owns every module for the whole run.
/// Work that a module owns ends just before the modules are destroyed.
class BaseModule : public Toolkit::Owning {
public:
    virtual ~BaseModule() = default;

    /// `db` holds the data tables of the current language. Call `cb` exactly once, now or later: the
    /// next module waits for it. Modules later in the list exist but have not been initialised.
    virtual void Init([[maybe_unused]] const JObject& db, Toolkit::Callback<> cb) { cb(); }
    /// Every module has been initialised.
    virtual void Ready() {}
    virtual void Destroy() {}
};

} // namespace GameClient

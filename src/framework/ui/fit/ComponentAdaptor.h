#pragma once

#include "framework/ui/fit/AdaptorManager.h"

namespace Tessel::UI {

/// Gives its item one configuration upright and another on its side.
class ComponentAdaptor : public Toolkit::Component {
    Q_OBJECT

public:
    virtual void ApplyConfig() = 0;

protected:
    void Awake() override { AdaptorManager::Instance->Register(this); }

    static bool IsLandscape() { return AdaptorManager::Instance->IsLandscape(); }
};

} // namespace Tessel::UI

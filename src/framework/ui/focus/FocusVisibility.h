#pragma once

#include "toolkit/Component.h"

namespace Tessel::Focus {

/// Base of the components for an item that belongs to only one edition, touch or remote control.
class FocusVisibility : public Toolkit::Component {
    Q_OBJECT

protected:
    explicit FocusVisibility(bool forRemote) : _forRemote(forRemote) {}

private:
    void Awake() override;
    void OnEnable() override { Apply(); }
    void Apply();

    const bool _forRemote;
};

/// Hides its item while the remote control is in use.
class DisableOnFocusable : public FocusVisibility {
    Q_OBJECT

public:
    DisableOnFocusable() : FocusVisibility(false) {}
};

/// Shows its item only while the remote control is in use.
class EnableOnFocusable : public FocusVisibility {
    Q_OBJECT

public:
    EnableOnFocusable() : FocusVisibility(true) {}
};

} // namespace Tessel::Focus

#pragma once

#include "toolkit/widgets/Button.h"

namespace Toolkit {

class ToggleGroup;

/// A button that is on or off. In a `group` at most one is on, and a click never turns it off.
class Toggle : public Button {
    Q_OBJECT
    Q_MOC_INCLUDE("toolkit/widgets/ToggleGroup.h")
    Q_PROPERTY(bool isOn READ IsOn WRITE SetOn NOTIFY isOnChanged)
    Q_PROPERTY(Toolkit::ToggleGroup* group MEMBER _group NOTIFY groupChanged)

public:
    bool IsOn() const { return _isOn; }
    void SetOn(bool on);

    void OnPointerClick() override;

    /// Fires on every change, whether by a click or by `SetOn`.
    Signal<bool> onValueChanged;

signals:
    void isOnChanged();
    void groupChanged();

protected:
    void Awake() override;

private:
    bool _isOn = false;
    ToggleGroup* _group = nullptr;
};

} // namespace Toolkit

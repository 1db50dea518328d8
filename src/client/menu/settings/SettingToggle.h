#pragma once

#include "toolkit/Component.h"
#include "toolkit/widgets/Toggle.h"

namespace UI {

/// Written in a toggle: shows one decoration while it is on and another while it is off.
class SettingToggle : public Toolkit::Component {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* onNode MEMBER onNode REQUIRED)
    Q_PROPERTY(QQuickItem* offNode MEMBER offNode REQUIRED)

public:
    void Refresh();

private:
    void Awake() override;

    QQuickItem* onNode = nullptr;
    QQuickItem* offNode = nullptr;
    Toolkit::Toggle* toggle = nullptr;
};

} // namespace UI

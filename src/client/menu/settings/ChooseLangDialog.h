#pragma once

#include "framework/ui/stack/UIBehaviour.h"
#include "toolkit/widgets/Toggle.h"
#include "toolkit/widgets/ToggleGroup.h"

namespace UI {

/// Stores the chosen language and restarts the client in it. Each toggle's objectName is its language's name.
class ChooseLangDialog : public Lumo::UIBehaviour {
    Q_OBJECT
    Q_PROPERTY(Toolkit::ToggleGroup* toggleGroup MEMBER toggleGroup REQUIRED)
    Q_PROPERTY(Toolkit::Toggle* zh MEMBER zh REQUIRED)
    Q_PROPERTY(Toolkit::Toggle* zht MEMBER zht REQUIRED)
    Q_PROPERTY(Toolkit::Toggle* en MEMBER en REQUIRED)
    Q_PROPERTY(Toolkit::Toggle* vi MEMBER vi REQUIRED)

public:
    static void Show();

    void OnUIShow() override;

    Q_INVOKABLE void OnSwitchClick();

private:
    Toolkit::ToggleGroup* toggleGroup = nullptr;
    Toolkit::Toggle* zh = nullptr;
    Toolkit::Toggle* zht = nullptr;
    Toolkit::Toggle* en = nullptr;
    Toolkit::Toggle* vi = nullptr;
};

} // namespace UI

#pragma once

#include "toolkit/Component.h"
#include "toolkit/widgets/Button.h"

namespace UI {

/// Makes its button step through a replay, one move forward (`next`) or one back. It is usable only
/// where there is a move to step to, and not while the replay plays itself.
class StepBtn : public Toolkit::Component {
    Q_OBJECT
    Q_PROPERTY(bool next MEMBER next)

public:
    void refresh();
    /// While the replay plays itself the button stays disabled.
    void setAuto(bool on);

    bool next = true;
    bool autoOn = false;

private:
    void Awake() override;
    void OnEnable() override;
    Toolkit::Button* Button() const { return qobject_cast<Toolkit::Button*>(Item()); }
};

} // namespace UI

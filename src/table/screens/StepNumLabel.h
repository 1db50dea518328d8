#pragma once

#include "toolkit/Component.h"
#include "toolkit/widgets/Label.h"

namespace UI {

/// Shows how far a replay has come: the moves played and the record's total.
class StepNumLabel : public Toolkit::Component {
    Q_OBJECT
    Q_PROPERTY(Toolkit::Label* text MEMBER text REQUIRED)

public:
    void Refresh();

    Toolkit::Label* text = nullptr;

private:
    void OnEnable() override;
};

} // namespace UI

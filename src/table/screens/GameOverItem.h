#pragma once

#include "framework/ui/stack/UIBehaviour.h"
#include "toolkit/widgets/Label.h"

namespace UI {

/// One result of a result dialog; its line tells how the game ended.
class GameOverItem : public Lumo::UIBehaviour {
    Q_OBJECT
    Q_PROPERTY(Toolkit::Label* descLabel MEMBER descLabel REQUIRED)

public:
    /// The name of a side. Throws for a number that is no side.
    static QString GetSideName(int side);

private:
    void OnEnable() override;

    Toolkit::Label* descLabel = nullptr;
};

} // namespace UI

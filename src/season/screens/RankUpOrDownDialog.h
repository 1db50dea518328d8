#pragma once

#include "framework/ui/stack/UIBehaviour.h"
#include "online/screens/RankIcon.h"

namespace UI {

/// Tells that a season match has moved the player into another tier, up or down.
class RankUpOrDownDialog : public Lumo::UIBehaviour {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* upObj MEMBER upObj REQUIRED)
    Q_PROPERTY(QQuickItem* downObj MEMBER downObj REQUIRED)
    Q_PROPERTY(UI::RankIcon* rankIcon MEMBER rankIcon REQUIRED)

public:
    static void Show(bool isUp, int finalScore);
    void OnUIShowArgs(bool isUp, int finalScore);

private:
    QQuickItem* upObj = nullptr;
    QQuickItem* downObj = nullptr;
    RankIcon* rankIcon = nullptr;
};

} // namespace UI

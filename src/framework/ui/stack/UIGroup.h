#pragma once

#include "framework/ui/stack/UIBehaviour.h"

#include <QPointer>

namespace Lumo {

class UIStack;

/// One screen instance of a group.
struct UIItem {
    QPointer<QQuickItem> Instance;
    std::vector<IUIStackBehaviour*> UiStackBehaviours;
};

/// The screens that were opened in one call, such as a dialog and the shade behind it, and the item
/// that holds them. Keep it in a QPointer: it is destroyed when it is closed.
class UIGroup : public Toolkit::Node {
    Q_OBJECT

public:
    explicit UIGroup(UIStack* stack);

    /// Calls `visit` for the behaviours of every screen that is still in the group, back to front.
    void ForEachBehaviour(const std::function<void(IUIStackBehaviour&)>& visit) const;

    UIStack* const Stack;
    std::vector<UIItem> Items;
};

} // namespace Lumo

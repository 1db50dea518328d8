#include "framework/ui/stack/UIGroup.h"

#include "framework/ui/stack/UIStack.h"

namespace Lumo {

UIGroup::UIGroup(UIStack* stack) : Node(stack), Stack(stack) {
    setObjectName("Group");
    Toolkit::FillParent(this);
}

void UIGroup::ForEachBehaviour(const std::function<void(IUIStackBehaviour&)>& visit) const {
    for (const UIItem& item : Items) {
        for (IUIStackBehaviour* behaviour : item.UiStackBehaviours) {
            // Any call may close the group or destroy the screen.
            if (item.Instance && item.Instance->parentItem() == this)
                visit(*behaviour);
        }
    }
}

} // namespace Lumo

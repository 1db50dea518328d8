#include "framework/ui/stack/UIBehaviour.h"

#include "framework/ui/stack/UIStack.h"

namespace Lumo {

// The root of a screen that needs no code of its own.
static const Toolkit::QmlType<UIBehaviour> qmlType("UIBehaviour");

UIGroup* UIBehaviour::OwnGroup() {
    return Toolkit::GetComponentInParent<UIGroup>(this);
}

void UIBehaviour::Close() {
    if (UIGroup* group = OwnGroup())
        group->Stack->Close(group);
}

} // namespace Lumo

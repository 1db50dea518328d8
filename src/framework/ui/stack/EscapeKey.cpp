/*
 * Polls the back key each frame while enabled and turns its release into a click on the item.
 * While the focus manager is on, the polling stands aside for the cancel item added on Awake.
 */
#include "framework/ui/stack/EscapeKey.h"

#include "framework/ui/focus/FocusKeyItems.h"
#include "framework/ui/stack/UIStack.h"
#include "framework/ui/util/GetOrAddComponent.h"
#include "toolkit/FrameLoop.h"
#include "toolkit/Input.h"
#include "toolkit/widgets/Clickable.h"

namespace UI {

using namespace Toolkit;

static const QmlType<EscapeKey> qmlType("EscapeKey");

void EscapeKey::Awake() {
    if (!dontRespondToEscapeKey)
        GetOrAddComponent<Tessel::Focus::FocusCancelItem>(Item());
}

void EscapeKey::OnEnable() {
    EveryFrame({WhileEnabled(), [this] {
                    // Taking the release comes last, so that only an item that passes the other
                    // tests uses it up.
                    if (Input::WasReleased(Qt::Key_Escape) && !dontRespondToEscapeKey &&
                        !Tessel::Focus::FocusManager::IsOn() && IsInFront() &&
                        Input::TakeRelease(Qt::Key_Escape))
                        DeliverClick(Item());
                }});
}

bool EscapeKey::IsInFront() const {
    const auto* group = GetComponentInParent<Lumo::UIGroup>(Item());
    // An item outside any group has nothing to be covered by and counts as in front.
    return !group || group->Stack->TopGroup() == group;
}

} // namespace UI

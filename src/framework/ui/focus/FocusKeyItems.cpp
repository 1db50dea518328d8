/*
 * Connects items to the back, menu and home keys. A component enters its manager list when enabled
 * and leaves it when disabled, and the manager calls the handlers here, which pass the key on as a
 * click.
 */
#include "framework/ui/focus/FocusKeyItems.h"

#include "toolkit/FrameLoop.h"
#include "toolkit/widgets/Clickable.h"

namespace Tessel::Focus {

using namespace Toolkit;

static const QmlType<FocusCancelItem> cancelType("FocusCancelItem");
static const QmlType<FocusShieldCancelItem> shieldType("FocusShieldCancelItem");
static const QmlType<FocusMenuItem> menuType("FocusMenuItem");
static const QmlType<FocusHomeItem> homeType("FocusHomeItem");

void FocusCancelItem::OnEnable() {
    ListedComponent::OnEnable();
    AfterFrames(FocusManager::RegistrationFrames, {WhileEnabled(), [this] { FindRoot(); }});
}

void FocusCancelItem::FindRoot() {
    if (!Root)
        Root = GetComponentInParent<FocusRoot>(Item());
}

void FocusCancelItem::OnBackUp() {
    if (FocusManager::Ins->ClickEnable)
        DeliverClick(Item());
}

void FocusShieldCancelItem::OnDisable() {
    ListedComponent::OnDisable();
    // The base has already taken this shield off the list, so the choice a frame later can go to
    // what it covered.
    if (FocusManager::IsOn())
        FocusManager::Ins->UpdateNextFrame();
}

void FocusMenuItem::OnMenu() {
    DeliverClick(Item());
}

void FocusHomeItem::OnHome() {
    DeliverClick(Item());
}

} // namespace Tessel::Focus

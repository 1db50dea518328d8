/*
 * Keeps one item focused and routes the remote's keys. Items register in containers, one per root,
 * and a change there asks for a new choice by way of `_needUpdate`; `LateUpdate` then makes a
 * single choice at the end of the frame, however many requests came in. Keys take the other path:
 * the listener calls a guarded handler, which looks for its target in the focused item or in the
 * key lists and passes over what a shield covers. `SetUp` has to come first, because requests are
 * dropped until it sets `CanUpdate`.
 */
#include "framework/ui/focus/FocusManager.h"

#include "framework/ui/focus/FocusFinger.h"
#include "framework/ui/focus/FocusKeyItems.h"
#include "toolkit/FrameLoop.h"

#include <QQuickWindow>

namespace Tessel::Focus {

using namespace Toolkit;

static const QmlType<FocusManager> qmlType("FocusManager");

FocusManager::FocusManager() : Singleton(this) {
    setObjectName("FocusManager(AUTO)");
}

void FocusManager::SetEnable(bool enable) {
    // Stores the new state and compares it with the old in one step, so `switched` goes out only
    // on a real change.
    if (std::exchange(Enable, enable) == enable)
        return;
    // The listener also marks that the set-up is done. Switching off keeps it, and its handlers
    // then ignore the keys because `Enable` is false.
    if (enable && !_listener)
        SetUp();
    emit switched();
}

void FocusManager::SetUp() {
    OnLoseFocus();
    ClickEnable = BackEnable = CanUpdate = true;
    OnGetFocus = {this, [](FocusItem* item) {
                      if (FocusFinger::Ins)
                          FocusFinger::Ins->SetData(item);
                  }};
    ListenToKeys();
    EveryFrameLate({this, [this] { LateUpdate(); }});

    // What the scene showed before now has not registered.
    for (FocusItem* item : GetComponentsInChildren<FocusItem>(window()->contentItem()))
        item->OnEnable();
}

// Keys

template <class T>
T* FocusManager::LastUnshielded(const QList<T*>& items) const {
    // The lists grow at the end, so searching backwards finds the component that was enabled last
    // among those no shield covers.
    const auto last =
        std::find_if(items.rbegin(), items.rend(), [this](T* item) { return !IsShielded(item->Item()); });
    return last == items.rend() ? nullptr : *last;
}

void FocusManager::ListenToKeys() {
    const auto handler = [this](std::function<void()> handle) {
        return Callback<>(this, [this, handle] {
            // Tested when the key arrives, not when the handler is made, so one set of handlers
            // serves through every switch and hold.
            if (Enable && _keyHolds == 0)
                handle();
        });
    };
    const auto tell = [](auto* target, auto method) {
        if (target)
            (target->*method)();
    };

    _listener = std::make_unique<FocusInputListener>();
    _listener->OnLeft = handler([this] { Move(FocusDirType::Left); });
    _listener->OnRight = handler([this] { Move(FocusDirType::Right); });
    _listener->OnUp = handler([this] { Move(FocusDirType::Up); });
    _listener->OnDown = handler([this] { Move(FocusDirType::Down); });
    _listener->OnPointerDown = handler([=, this] { tell(KeyTarget(), &FocusItem::OnPointerDown); });
    _listener->OnPointerUp = handler([=, this] { tell(KeyTarget(), &FocusItem::OnPointerUp); });
    _listener->OnBackDown = handler([=, this] { tell(CancelTarget(), &FocusCancelItem::OnBackDown); });
    _listener->OnBackUp = handler([this] { GoBack(); });
    _listener->OnMenu = handler([=, this] { tell(LastUnshielded(MenuItems), &FocusMenuItem::OnMenu); });
    _listener->OnHome = handler([=, this] { tell(LastUnshielded(HomeItems), &FocusHomeItem::OnHome); });
}

void FocusManager::HoldKeys() {
    // The focus is chosen at the end of the frame after the one in which the items register.
    ++_keyHolds;
    // A counter rather than a flag, because holds can overlap: if a second root appears one frame
    // after the first, the keys come back only when the later hold has run out too.
    AfterFrames(RegistrationFrames + 1, {this, [this] { --_keyHolds; }});
}

void FocusManager::Move(FocusDirType dir) {
    FocusItem* item = KeyTarget();
    // With nothing focused that may take a key, an arrow has no starting point. It asks for a new
    // choice instead of moving.
    if (!item) {
        OnUpdateList();
        return;
    }
    FocusItems candidates = CurrentFocusItems();
    // The focused item is not shielded here, but others of its set or layer may be, and the arrows
    // must not land on them.
    candidates.removeIf([this](const FocusItem* other) { return IsShielded(other->Item()); });
    Focus(item->Get(dir, candidates));
}

void FocusManager::GoBack() {
    // The focused item has the first say. If `TakeBack` returns true, the key is used up and no
    // cancel item hears of it.
    if (FocusItem* item = KeyTarget(); item && item->TakeBack())
        return;
    if (FocusCancelItem* cancel = CancelTarget())
        cancel->OnBackUp();
}

FocusItem* FocusManager::KeyTarget() const {
    FocusItem* item = CurrentFocusItem;
    return item && item->IsActive() && !IsShielded(item->Item()) ? item : nullptr;
}

FocusCancelItem* FocusManager::CancelTarget() const {
    FocusCancelItem* cancel = BackEnable ? LastUnshielded(CancelItems) : nullptr;
    // Without shields the latest cancel item wins, whatever its root.
    if (!cancel || ShieldCancelItems.isEmpty())
        return cancel;
    // A dialog without a control has no container, but is in front of those that its shade covers.
    const FocusContainer* front = LastFocusContainer();
    // With a shield up, the cancel item must belong to the front container's root, or a screen
    // without one would close something else. The last test is for a dialog without focus items:
    // its shade covers every container, so even the front one is shielded and the dialog's own
    // cancel item may answer.
    return !front || front->Root == cancel->Root || IsShielded(*front) ? cancel : nullptr;
}

bool FocusManager::IsShielded(const QQuickItem* item) const {
    return std::ranges::any_of(ShieldCancelItems, [item](const FocusShieldCancelItem* shield) {
        return IsDrawnAfter(shield->Item(), item);
    });
}

// Containers

void FocusManager::Register(FocusRoot* root, FocusItem* item, const std::function<void()>& onDone) {
    if (!Enable)
        return;

    // A root's first item creates its container at the end of the list, so the list runs from
    // oldest to newest root.
    const auto found = std::ranges::find(Containers, QPointer(root), &FocusContainer::Root);
    FocusItems& items = (found != Containers.end() ? *found : Containers.emplace_back(root)).Items;
    if (!items.contains(item)) {
        // Qt wakes the items of a template last to first, so the order of arrival is of no use.
        const auto place = std::ranges::partition_point(
            items, [item](const FocusItem* other) { return IsDrawnAfter(item->Item(), other->Item()); });
        // Keeps `Items` in drawing order, first drawn first. The binary search above relies on
        // that order, and so does the shield test for a container, which looks at the last item
        // alone.
        items.insert(place, item);
    }
    // Called even if the item was listed already, and before the new choice is requested.
    onDone();
    UpdateNextFrame();
}

void FocusManager::UnRegister(FocusRoot*, FocusItem* item) {
    // Every container is searched: the item may have lost its root, or been given another.
    for (FocusContainer& container : Containers)
        container.Items.removeOne(item);
    // An empty container must not stay: `IsShielded` reads its last item, and an empty list has
    // none.
    Containers.remove_if([](const FocusContainer& container) { return container.Items.isEmpty(); });
    if (Enable)
        UpdateNextFrame();
}

const FocusContainer* FocusManager::LastFocusContainer() const {
    // A screen under a dialog may register later than the dialog; the shade keeps it behind.
    const auto rank = [this](const FocusContainer& container) {
        // Pairs compare their first part first, so an unshielded container of priority 0 outranks
        // a shielded one of priority 5. Priority decides only between containers that are alike in
        // this.
        return std::pair(!IsShielded(container), container.PriorityLevel());
    };
    const FocusContainer* front = nullptr;
    for (const FocusContainer& container : Containers) {
        // With `>=` a later container replaces an equal one, so the newest wins a tie.
        if (!front || rank(container) >= rank(*front))
            front = &container;
    }
    return front;
}

FocusItems FocusManager::LastFocusItems() const {
    const FocusContainer* front = LastFocusContainer();
    if (!front)
        return {};
    // A front root in layer 2 with priority 0 offers the items of every root in that layer. With
    // priority 1 it offers only its own, so a raised root keeps the choice to itself.
    const bool sharesLayer = front->RootLayer() != 0 && front->PriorityLevel() <= 0;
    return sharesLayer ? ItemsOfLayer(front->RootLayer()) : front->Items;
}

FocusItems FocusManager::CurrentFocusItems() const {
    if (!CurrentFocusItem)
        return {};
    const QPointer<FocusRoot> root = CurrentFocusItem->Root;
    if (root && root->RootLayer != 0)
        return ItemsOfLayer(root->RootLayer);
    // The arrows stay in the focused item's own set, even if another container is in front by now.
    const auto own = std::ranges::find(Containers, root, &FocusContainer::Root);
    return own != Containers.end() ? own->Items : FocusItems();
}

FocusItems FocusManager::ItemsOfLayer(int layer) const {
    FocusItems items;
    for (const FocusContainer& container : Containers) {
        if (container.RootLayer() == layer)
            items += container.Items;
    }
    return items;
}

// The focus

void FocusManager::Focus(FocusItem* item) {
    if (item == CurrentFocusItem)
        return;

    if (FocusItem* old = CurrentFocusItem) {
        // The old item is wound up completely before `CurrentFocusItem` changes, so work tied to
        // its focus has ended by the time the new item hears of its own.
        old->_whileFocused.End();
        old->SetShowsFocus(false);
        old->OnLostFocuse();
    }
    CurrentFocusItem = item;
    if (!item) {
        OnLoseFocus();
        return;
    }
    item->OnFocused();
    OnGetFocus(item);
}

void FocusManager::FocusDelayed(FocusItem* item) {
    // The item may be deleted during the wait, so the lambda holds it by a `QPointer`, which is
    // null by then.
    AfterFrames(4, {this, [this, item = QPointer(item)] {
                        if (item && (!CurrentFocusItem || CurrentFocusItem->Root == item->Root))
                            Focus(item);
                    }});
}

void FocusManager::AddFirstFocus(const QString& key) {
    if (!ContainsFirstFocus(key))
        FirstFocusItems.append(key);
}

void FocusManager::UpdateNextFrame() {
    // `CanUpdate` is read when the next frame comes, not at the time of this call.
    NextFrame({this, [this] { OnUpdateList(); }});
}

void FocusManager::LateUpdate() {
    // The request is cleared before the choice is made, so one raised while the focus changes
    // survives for the next frame.
    if (std::exchange(_needUpdate, false)) {
        FocusItem* chosen = Choose();
        if (chosen)
            chosen->UseLerpEffect = false;
        Focus(chosen);
    }
    // Repeated every frame, since a shield can come or go without a change of focus. The item then
    // keeps the focus and only stops showing it.
    if (CurrentFocusItem)
        CurrentFocusItem->SetShowsFocus(KeyTarget() != nullptr);
}

FocusItem* FocusManager::Choose() const {
    FocusItems items = LastFocusItems();
    items.removeIf([](const FocusItem* item) { return !item->IsActive(); });
    // What a shield covers keeps the focus only while there is nothing in front to give it to.
    const auto shielded = [this](const FocusItem* item) { return IsShielded(item->Item()); };
    // If every item is shielded, none is dropped, so the focus can stay where it is under a wait
    // tip.
    if (!std::ranges::all_of(items, shielded))
        items.removeIf(shielded);

    // Tried in order, each over the whole list, so an earlier preference beats an earlier place.
    // Given a close button, an item with `FirstFocus` and the currently focused item, the current
    // one stays, unless another has `ForceFirstFocus`.
    const std::function<bool(const FocusItem*)> preferences[] = {
        [](const FocusItem* item) { return item->ForceFirstFocus; },
        [this](const FocusItem* item) { return item == CurrentFocusItem; },
        [this](const FocusItem* item) {
            return item->FirstFocus || ContainsFirstFocus(item->EncodeString());
        },
        // Nobody opens a screen in order to close it, and the back key does that anyway.
        [](const FocusItem* item) { return !GetComponent<FocusCancelItem>(item->Item()); },
    };
    for (const auto& prefers : preferences) {
        if (const auto found = std::ranges::find_if(items, prefers); found != items.end())
            return *found;
    }
    // Reached when only items with a cancel component are left, or none at all; `value` gives null
    // for an empty list.
    return items.value(0);
}

} // namespace Tessel::Focus

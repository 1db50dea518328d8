/*
 * Carries a focus item from registration to click. OnEnable clears the manager's CanUpdate, waits
 * some frames, then finds the root and registers; OnDisable undoes this at whatever stage it
 * stands. An arrow key enters at Get, which prefers the fixed neighbour and otherwise goes through
 * Seek to Search, where candidates are scored by distance and angle. Confirm ends in
 * DoPointerClick, which marks the item as the one to come back to, and Get removes that mark when
 * the focus is to move on.
 */
#include "framework/ui/focus/FocusItem.h"

#include "framework/ui/focus/FocusManager.h"
#include "toolkit/FrameLoop.h"
#include "toolkit/Log.h"
#include "toolkit/widgets/Clickable.h"
#include "toolkit/widgets/Image.h"

#include <QQmlContext>
#include <QQuickWindow>

namespace Tessel::Focus {

using namespace Toolkit;

static const QmlType<FocusItem> qmlType("FocusItem");

namespace {

// A cosine of 0.99 allows about 8 degrees to either side.
constexpr double straightAhead = 0.99;
constexpr double veryClose = 1.1;

/// Its objectName, or else its id in the template.
QString NameOf(const QQuickItem* item) {
    if (!item)
        return {};
    const QQmlContext* context = qmlContext(item);
    return item->objectName().isEmpty() && context ? context->nameForObject(item) : item->objectName();
}

} // namespace

FocusItem::~FocusItem() {
    // Covers an item that is destroyed without having been disabled. The call is qualified because
    // overrides in subclasses can no longer run here.
    FocusItem::OnDisable();
}

void FocusItem::Awake() {
    connect(Item(), &QQuickItem::enabledChanged, this, &FocusItem::OnActivityChanged);
    connect(Item(), &QQuickItem::opacityChanged, this, &FocusItem::OnActivityChanged);
}

void FocusItem::OnEnable() {
    if (!FocusManager::IsOn() || !_switchedOn || !IsActiveInHierarchy())
        return;

    // The wait lets the screen get its root and finish its layout.
    FocusManager::Ins->CanUpdate = false;
    _registering = true;
    AfterFrames(FocusManager::RegistrationFrames,
                {_registration, [this] {
                     _registering = false;
                     FindRoot();
                     FocusManager::Ins->Register(Root, this, [] { FocusManager::Ins->CanUpdate = true; });
                 }});
}

void FocusItem::OnDisable() {
    if (!FocusManager::Ins)
        return;

    // Ends a wait that is still running, so that a hidden item does not register afterwards.
    _registration.End();
    // An item that is hidden before it has registered must not leave the manager waiting for it.
    if (std::exchange(_registering, false))
        FocusManager::Ins->CanUpdate = true;
    FocusManager::Ins->UnRegister(Root, this);
}

void FocusItem::SetEnabled(bool enabled) {
    // The new value is stored first because OnEnable checks it. While the item is hidden nothing
    // else happens; the stored value counts when OnEnable next runs.
    if (std::exchange(_switchedOn, enabled) != enabled && IsActiveInHierarchy())
        enabled ? OnEnable() : OnDisable();
}

void FocusItem::FindRoot() {
    if (!Root)
        Root = GetComponentInParent<FocusRoot>(Item());
}

bool FocusItem::IsActive() const {
    if (!isActive || !_switchedOn || !IsActiveInHierarchy() || !Item()->isEnabled())
        return false;
    if (const auto* image = qobject_cast<Image*>(Item()); image && image->IsGrey())
        return false;
    // Only the item's own opacity is looked at, not that of its ancestors.
    return IgnoreAlpha || Item()->opacity() > 0;
}

void FocusItem::SetActive(bool active) {
    isActive = active;
    OnActivityChanged();
}

// Has the manager choose again only if nothing has the focus or this item has it and can no longer
// keep it. An item that becomes active never takes the focus from another this way.
void FocusItem::OnActivityChanged() {
    if (!FocusManager::IsOn())
        return;
    const FocusItem* current = FocusManager::Ins->CurrentFocusItem;
    if (!current || (current == this && !IsActive()))
        FocusManager::Ins->OnUpdateList();
}

FocusItem* FocusItem::Get(FocusDirType dir, const FocusItems& candidates) {
    // The arrays below are indexed by this, so they must keep the order of FocusDirType.
    const auto side = static_cast<size_t>(dir);
    if (candidates.isEmpty() || std::array{DisableLeft, DisableRight, DisableUp, DisableDown}[side])
        return this;

    // The mark goes even if the search then finds nothing and the focus stays; the early return
    // above keeps it.
    ReleaseFirst();
    FocusItem* neighbour = std::array{Left, Right, Up, Down}[side];
    return neighbour && neighbour->IsActive() ? neighbour : Seek(dir, candidates);
}

FocusItem* FocusItem::Seek(FocusDirType dir, const FocusItems& candidates) {
    FocusItem* found = Search(UnitVector(dir), candidates);
    // Staying put is the answer when nothing lies that way.
    return found ? found : this;
}

// With both weights at 1, a candidate straight ahead at distance 100 scores 0.01 + 1 = 1.01, and
// one at 45 degrees and distance 50 scores 0.02 + 0.71 = 0.73, so the farther one wins. Raise
// DisWeight to make nearness count for more. On a tie the earlier candidate stays, and a score of
// 0 or less is never chosen.
FocusItem* FocusItem::Search(QPointF direction, const FocusItems& candidates) {
    const QPointF from = GetFocusPos(true);
    FocusItem* best = nullptr;
    double bestScore = 0;
    for (FocusItem* candidate : candidates) {
        if (candidate == this || !candidate->IsActive())
            continue;

        const QPointF way = candidate->GetFocusPos(true) - from;
        const double distance = std::hypot(way.x(), way.y());
        // The cosine of the angle between the arrow and the way there. A point at distance 0 has
        // no direction and gets 0, which avoids dividing by zero.
        const double alignment = distance > 0 ? QPointF::dotProduct(direction, way) / distance : 0;
        if (alignment <= MinAlignment())
            continue;
        if (distance == 0) {
            Log::Error("找到完全重合的点，跳过{0}", NameOf(candidate->Item()));
            continue;
        }

        const double closeness = DisWeight / distance;
        double score = closeness + alignment * AngleWeight;
        if (alignment > straightAhead)
            score += StraightBonus(*candidate, closeness);
        if (candidate->Root == Root)
            score += RootWeight;
        if (score > bestScore) {
            best = candidate;
            bestScore = score;
        }
    }
    return best;
}

double FocusItem::StraightBonus(const FocusItem& candidate, double closeness) const {
    // Closeness is DisWeight / distance, so the reach grows with the weight: at a DisWeight of
    // 110, kin nearer than 100 units get the bonus.
    return closeness > veryClose ? KinBonus(candidate) : 0;
}

double FocusItem::KinBonus(const FocusItem& candidate) const {
    const QQuickItem* parent = candidate.Item()->parentItem();
    return parent == Item()->parentItem() || parent == Item() ? 1500 : 0;
}

QPointF FocusItem::GetFocusPos(bool ignorePos) const {
    const bool forced = !ignorePos && ForceFocusPos && ForceFocusPos->isVisible();
    // OffsetPos shifts the point in both cases, so it changes the search as well as the finger.
    return (forced ? WorldRect(ForceFocusPos) : Rect()).center() + OffsetPos;
}

void FocusItem::OnFocused() {
    if (FocusManager::Ins->ClickEnable)
        OnGetFocus();

    // Otherwise a field that was being edited would go on taking the keys.
    const QQuickWindow* window = Item()->window();
    // The window's content item is left alone, since it has the keys when no field does.
    if (window && window->activeFocusItem() && window->activeFocusItem() != window->contentItem())
        window->activeFocusItem()->setFocus(false);
}

void FocusItem::OnLostFocuse() {
    if (FocusManager::Ins->ClickEnable)
        OnLoseFocus();
}

void FocusItem::DoPointerClick() {
    if (!IsShowEffect || !FocusManager::Ins->ClickEnable)
        return;

    // Marked first, while it still has the ancestors that its key is made of: the click may close them.
    HoldFirst();
    DeliverClick(Item());
    FocusManager::Ins->CanUpdate = true;
}

void FocusItem::HoldFirst() {
    FirstFocus = true;
    if (TraceFirstFocus)
        FocusManager::Ins->AddFirstFocus(EncodeString());
}

void FocusItem::ReleaseFirst() {
    // Clears the mark for this item, and with TraceFirstFocus also the manager's entry, which is
    // found by the same key that HoldFirst added.
    FirstFocus = false;
    if (TraceFirstFocus)
        FocusManager::Ins->RemoveFirstFocus(EncodeString());
}

QString FocusItem::EncodeString() const {
    // A missing root or ancestor adds an empty string. The names are joined without a separator,
    // and the key changes if the item moves to another parent, so it has to be made while the item
    // is in place.
    const QQuickItem* parent = Item()->parentItem();
    return NameOf(Root ? Root->Item() : nullptr) + NameOf(parent ? parent->parentItem() : nullptr) +
           NameOf(parent) + NameOf(Item());
}

void FocusItem::SetShowsFocus(bool shows) {
    if (std::exchange(_showsFocus, shows) != shows)
        emit focusedChanged();
}

} // namespace Tessel::Focus

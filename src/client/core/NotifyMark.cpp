/*
 * Carries red points up a tree by counting: a node reports to its parent only when its own state
 * flips, and the parent compares its count of lit children with zero. The link is tested against
 * the parent's life before use, so a child may outlive its parent.
 */
#include "client/core/NotifyMark.h"

namespace GameClient {

void NotifyMark::Listeners::Add(const Toolkit::Callback<bool>& listener) {
    _signal.Add(listener);
    listener(_mark.IsNotify());
}

NotifyMark* NotifyMark::ParentMark() const {
    return _parentLife && _parentLife->Alive() ? _parent : nullptr;
}

void NotifyMark::ChangeNotify(bool isNotify) {
    // Stopping at an unchanged state keeps a child that is lit twice from being counted twice.
    if (std::exchange(_isNotify, isNotify) == isNotify)
        return;
    if (NotifyMark* parent = ParentMark())
        parent->OnSubNotifyChange(isNotify);
    OnChange._signal.FireGuarded(isNotify);
}

void NotifyMark::SetParentNotify(NotifyMark* parent) {
    NotifyMark* former = ParentMark();
    if (parent == former)
        return;

    // A lit child takes its share out of the former parent's count, or that parent would stay lit
    // without it.
    if (former && _isNotify)
        former->OnSubNotifyChange(false);
    _parent = parent;
    _parentLife = parent ? std::optional<Toolkit::Owner>(parent) : std::nullopt;
    if (parent && _isNotify)
        parent->OnSubNotifyChange(true);
}

void NotifyMark::OnSubNotifyChange(bool notify) {
    _subNotifyCount += notify ? 1 : -1;
    ChangeNotify(_subNotifyCount > 0);
}

void NotifyMark::Reset() {
    ChangeNotify(false);
    SetParentNotify(nullptr);
    OnChange._signal.Clear();
}

void NotifyMark::CleanSub() {
    _subNotifyCount = 0;
    ChangeNotify(false);
}

} // namespace GameClient

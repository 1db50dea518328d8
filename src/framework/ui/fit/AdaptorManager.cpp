/*
 * Compares the window's orientation with the last known one every frame and applies the registered
 * adaptors again when it has changed.
 */
#include "framework/ui/fit/AdaptorManager.h"

#include "framework/ui/fit/ComponentAdaptor.h"
#include "toolkit/FrameLoop.h"
#include "toolkit/Stage.h"

namespace Tessel::UI {

static const Toolkit::QmlType<AdaptorManager> qmlType("AdaptorManager");

AdaptorManager::~AdaptorManager() {
    // A newer manager may already have taken `Instance` in its constructor, and the old one must
    // not clear it.
    if (Instance == this)
        Instance = nullptr;
}

bool AdaptorManager::IsLandscape() const {
    return IsLandscape(Toolkit::Stage::Ins->Window().size());
}

void AdaptorManager::Register(ComponentAdaptor* adaptor) {
    // Adaptors destroyed without `Remove` have turned null in the list and are dropped here.
    adaptors.removeAll(nullptr);
    if (adaptors.contains(adaptor))
        return;
    adaptors.append(adaptor);
    adaptor->ApplyConfig();
}

void AdaptorManager::Remove(ComponentAdaptor* adaptor) {
    adaptors.removeAll(adaptor);
}

void AdaptorManager::OnChange() {
    // Loops over a copy, so an `ApplyConfig` that registers or removes adaptors does not change
    // the list under the loop; the null check covers those destroyed on the way.
    for (const QPointer<ComponentAdaptor>& adaptor : QList(adaptors)) {
        if (adaptor)
            adaptor->ApplyConfig();
    }
}

void AdaptorManager::Awake() {
    Toolkit::EveryFrame({this, [this] {
                             // `exchange` stores the new state and returns the old. The state
                             // starts as upright, so a window that is landscape from the beginning
                             // applies all adaptors on the first check.
                             if (std::exchange(currentState, IsLandscape()) != IsLandscape())
                                 OnChange();
                         }});
}

} // namespace Tessel::UI

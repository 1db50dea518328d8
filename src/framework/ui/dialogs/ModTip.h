#pragma once

#include "framework/ui/stack/UIMod.h"
#include "toolkit/Singleton.h"

namespace UI {

/// The layer above the screens that holds the floating tip.
class ModTip : public Lumo::UIMod, public Singleton<ModTip> {
    Q_OBJECT

public:
    ModTip() : Singleton(this) {}
};

} // namespace UI

#pragma once

#include "framework/json/Json.h"
#include "framework/ui/list/SimpleScroller.h"
#include "framework/ui/stack/UIBehaviour.h"

namespace UI {

/// The player's own seasons, the last one in view.
class SeasonRecord : public Lumo::UIBehaviour {
    Q_OBJECT
    Q_PROPERTY(SimpleScroller* seasonScroller MEMBER seasonScroller REQUIRED)

public:
    /// Asks for the seasons, and opens when they come.
    static void Show();
    void OnUIShowArgs(const JArray& seasons);

private:
    SimpleScroller* seasonScroller = nullptr;
};

} // namespace UI

#pragma once

#include "framework/ui/fit/ComponentAdaptor.h"
#include "framework/ui/list/SimpleScroller.h"

namespace Tessel::UI {

/// Shows one of two lists, by the orientation, and hands the rows over when the screen turns. Where one
/// list serves both orientations, a template names it twice.
class SimplerScrollAdaptor : public ComponentAdaptor {
    Q_OBJECT
    Q_PROPERTY(::SimpleScroller* landscape MEMBER Landscape)
    Q_PROPERTY(::SimpleScroller* portrait MEMBER Portrait)

public:
    /// The list to fill.
    ::SimpleScroller* SimpleScroller() const;

    void ApplyConfig() override;

    ::SimpleScroller* Landscape = nullptr;
    ::SimpleScroller* Portrait = nullptr;

private:
    ::SimpleScroller* _shown = nullptr;
};

} // namespace Tessel::UI

#pragma once

#include "toolkit/Component.h"

#include <QPointer>

namespace Toolkit {

class Toggle;

/// A set of toggles of which at most one is on.
class ToggleGroup : public Component {
    Q_OBJECT

public:
    void Join(Toggle* toggle);

    /// The one that is on, if any.
    Toggle* ActiveToggle() const;
    void SetAllOff();

private:
    QList<QPointer<Toggle>> _toggles;
};

} // namespace Toolkit

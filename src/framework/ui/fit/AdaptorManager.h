#pragma once

#include "toolkit/Component.h"

#include <QPointer>

namespace Tessel::UI {

class ComponentAdaptor;

/// Tells the orientation, and applies every adaptor anew when the screen turns.
class AdaptorManager : public Toolkit::Component {
    Q_OBJECT

public:
    static inline AdaptorManager* Instance = nullptr;

    AdaptorManager() { Instance = this; }
    ~AdaptorManager() override;

    /// A square screen counts as upright.
    static bool IsLandscape(QSizeF screen) { return screen.height() < screen.width(); }
    bool IsLandscape() const;

    /// Applies the adaptor at once, unless it is registered already.
    void Register(ComponentAdaptor* adaptor);
    void Remove(ComponentAdaptor* adaptor);
    /// Applies them all, in the order in which they registered.
    void OnChange();

private:
    void Awake() override;

    QList<QPointer<ComponentAdaptor>> adaptors;
    bool currentState = false;
};

} // namespace Tessel::UI

#pragma once

#include "toolkit/Component.h"

namespace Tessel::UI {

/// Makes its item as high as its parent, keeping its shape: once, in the frame after it first shows.
class ScaleTools : public Toolkit::Component {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* rect MEMBER rect)
    Q_PROPERTY(QQuickItem* parentRect MEMBER parentRect)
    Q_PROPERTY(bool scaleObject MEMBER ScaleObject)

public:
    /// The two whose heights are compared, when they are not the item and its parent.
    QQuickItem* rect = nullptr;
    QQuickItem* parentRect = nullptr;
    /// Whether to magnify the item with all that is in it, rather than resize it.
    bool ScaleObject = false;
    /// The factor it found; 0 until then.
    qreal scale = 0;

private:
    void OnEnable() override;
    void Fit();
};

} // namespace Tessel::UI

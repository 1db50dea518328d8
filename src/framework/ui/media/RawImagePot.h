#pragma once

#include "toolkit/widgets/Image.h"

/// An image that can go back to a fixed size after it has been stretched.
class RawImagePot : public Toolkit::Image {
    Q_OBJECT
    Q_PROPERTY(QSizeF originSize MEMBER OriginSize)

public:
    /// Lets go of the anchors that stretch it, and takes `OriginSize`.
    Q_INVOKABLE void SetOriginSize();

    QSizeF OriginSize{100, 100};
};

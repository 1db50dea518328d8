#pragma once

#include "toolkit/Component.h"

namespace Tessel::UI {

/// Gives its image the picture at a resource path, which a patch may have replaced.
class LoadFieldTexture : public Toolkit::Component {
    Q_OBJECT
    Q_PROPERTY(QString path MEMBER Path)

public:
    void LoadTexture();
    /// The other way round: empties the image and keeps only the path of the field texture of that name.
    void KeepPathOnly(const QString& textureName);

    QString Path;

private:
    void Awake() override { LoadTexture(); }
};

} // namespace Tessel::UI

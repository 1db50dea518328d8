#pragma once

#include "toolkit/Component.h"

namespace Tessel::Localization {

/// The strict sibling of `Lexa::TextHelper`: an empty key, or a place outside a label, is an error.
class TextLocalizedHelper : public Toolkit::Component {
    Q_OBJECT
    Q_PROPERTY(QString key MEMBER Key)

public:
    QString Key;

protected:
    void Awake() override;
};

} // namespace Tessel::Localization

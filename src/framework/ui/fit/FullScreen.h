#pragma once

#include "toolkit/Component.h"

namespace UI {

/// Makes its item cover the safe area wherever it stands in the tree, and on the chosen sides reach on
/// to the edge of the game area: under a notch, say. The item must have no anchors.
class FullScreen : public Toolkit::Component {
    Q_OBJECT
    Q_PROPERTY(bool extendToTop MEMBER ExtendToTop)
    Q_PROPERTY(bool extendToBottom MEMBER ExtendToBottom)
    Q_PROPERTY(bool extendToLeft MEMBER ExtendToLeft)
    Q_PROPERTY(bool extendToRight MEMBER ExtendToRight)

public:
    bool ExtendToTop = false;
    bool ExtendToBottom = false;
    bool ExtendToLeft = false;
    bool ExtendToRight = false;

private:
    void Awake() override;
    void OnEnable() override;
    void Cover();
};

} // namespace UI

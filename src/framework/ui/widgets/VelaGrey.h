#pragma once

#include "toolkit/widgets/Button.h"
#include "toolkit/widgets/Image.h"

/// Greys out pictures and buttons. Grey is a variant of the sprite, so it needs no shader.
namespace VelaGrey {

inline void SetGreyMaterail(Toolkit::Image* graphic, bool grey) {
    graphic->SetGrey(grey);
}

inline bool IsGrey(const Toolkit::Image* graphic) {
    return graphic->IsGrey();
}

/// A themed button greys its own face and text when disabled; this also greys the pictures on it.
inline void SetBtnDisableGrey(Toolkit::Button* button, bool enable) {
    button->setEnabled(enable);
    for (Toolkit::Image* image : Toolkit::GetComponentsInChildren<Toolkit::Image>(button))
        SetGreyMaterail(image, !enable);
}

} // namespace VelaGrey

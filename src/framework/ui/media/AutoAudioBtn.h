#pragma once

#include "toolkit/Component.h"
#include "toolkit/widgets/Clickable.h"

namespace UI {

/// Plays a sound on the effects channel when its item is clicked.
class AutoAudioBtn : public Toolkit::Component, public Toolkit::IPointerClickHandler {
    Q_OBJECT
    Q_PROPERTY(QString audioClipPath MEMBER AudioClipPath)

public:
    void OnPointerClick() override;

    QString AudioClipPath = "Audio/Audio_BtnClick";
};

} // namespace UI

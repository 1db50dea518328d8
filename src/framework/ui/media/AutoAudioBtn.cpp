/*
 * Plays the item's click sound through the shared AudioManager, and stays silent while there is
 * none.
 */
#include "framework/ui/media/AutoAudioBtn.h"

#include "framework/ui/media/AudioManager.h"
#include "toolkit/QmlType.h"

namespace UI {

static const Toolkit::QmlType<AutoAudioBtn> qmlType("AutoAudioBtn");

void AutoAudioBtn::OnPointerClick() {
    if (AudioManager::Ins)
        AudioManager::Ins->SfxPlayer.Play(AudioClipPath);
}

} // namespace UI

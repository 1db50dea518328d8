/*
 * Feeds clips to one audio source, at a volume read from the preferences on construction and
 * written back on each change. Playing by path ends in the overload that takes a clip, which
 * checks it and picks looping or one-shot play.
 */
#include "framework/ui/media/AudioPlayer.h"

#include "framework/store/UResources.h"
#include "framework/text/LResources.h"
#include "toolkit/Prefs.h"

namespace UI {

// The volume is looked up under the member `_saveKey`, since the parameter has been moved from by
// then; so `_saveKey` must stay declared before `_vol`.
AudioPlayer::AudioPlayer(QString saveKey, Mode mode, float defalutVol)
    : _saveKey(std::move(saveKey)), _mode(mode), _vol(Toolkit::Prefs::GetFloat(_saveKey, defalutVol)) {
    _source.SetVolume(_vol);
}

void AudioPlayer::SetVol(float vol) {
    _vol = vol;
    _source.SetVolume(vol);
    if (vol == 0)
        _source.Stop();
    Toolkit::Prefs::SetFloat(_saveKey, vol);
}

void AudioPlayer::Play(const QString& clipPath) {
    Play(Tessel::Update::UResources::Load<Toolkit::AudioClip>(clipPath).value_or(
        Toolkit::AudioClip{clipPath, {}}));
}

void AudioPlayer::PlayLocalized(const QString& clipPath) {
    Play(Tessel::Localization::LResources::Load<Toolkit::AudioClip>(clipPath).value_or(
        Toolkit::AudioClip{clipPath, {}}));
}

void AudioPlayer::Play(const Toolkit::AudioClip& clip) {
    // Tested before the volume, so a missing clip throws even on a muted channel.
    if (clip.IsNull())
        throw std::invalid_argument("There is no clip " + clip.name.toStdString());
    if (_vol <= 0)
        return;
    if (_mode == Mode::Loop)
        _source.PlayLoop(clip);
    else
        _source.PlayOneShot(clip);
}

} // namespace UI

/*
 * Starts a random track on the music channel, and pauses and resumes that channel's loop around a
 * video.
 */
#include "framework/ui/media/AudioManager.h"

#include "toolkit/QmlType.h"
#include "toolkit/Random.h"

namespace UI {

static const Toolkit::QmlType<AudioManager> qmlType("AudioManager");

void AudioManager::PlayRandomMusic() {
    if (!MusicList.isEmpty())
        MusicPlayer.Play(MusicList[Toolkit::Random().bounded(MusicList.size())]);
}

void AudioManager::VideoPlayStart() {
    musicIsOn = MusicPlayer.Vol() >= 1;
    if (musicIsOn)
        MusicPlayer.Source().PauseLoop();
}

void AudioManager::VideoPlayCancel() {
    // The flag is cleared as it is read, so a second cancel, or one without a start, resumes
    // nothing.
    if (std::exchange(musicIsOn, false))
        MusicPlayer.Source().ResumeLoop();
}

} // namespace UI

#pragma once

#include "framework/ui/media/AudioPlayer.h"
#include "toolkit/Component.h"
#include "toolkit/Singleton.h"

#include <QStringList>

namespace UI {

/// The scene's three sound channels: `AudioManager::Ins->SfxPlayer.Play("Audio/…")`.
class AudioManager : public Toolkit::Component, public Singleton<AudioManager> {
    Q_OBJECT
    Q_PROPERTY(QStringList musicList MEMBER MusicList)

public:
    AudioManager() : Singleton(this) {}

    void PlayRandomMusic();

    /// A video has its own sound, so the music pauses between these two.
    void VideoPlayStart();
    void VideoPlayCancel();

    AudioPlayer MusicPlayer{"MusicVol", AudioPlayer::Mode::Loop};
    AudioPlayer SfxPlayer{"SfxVol"};
    AudioPlayer VoicePlayer{"VoiceVol"};
    QStringList MusicList{"Audio/Music_1", "Audio/Music_2"};

private:
    bool musicIsOn = false;
};

} // namespace UI

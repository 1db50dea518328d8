#pragma once

#include "toolkit/sound/AudioSource.h"

namespace UI {

/// One sound channel, whose volume is kept from run to run.
class AudioPlayer {
public:
    /// Whether a clip plays once on top of the others, or takes their place and repeats.
    enum class Mode { OneShot, Loop };

    explicit AudioPlayer(QString saveKey = "Vol", Mode mode = Mode::OneShot, float defalutVol = 1);

    /// From 0 to 1. At 0 the channel stops and plays nothing.
    float Vol() const { return _vol; }
    void SetVol(float vol);

    /// Both throw std::invalid_argument when there is no such clip.
    void Play(const QString& clipPath);
    /// The clip of that name in the player's language.
    void PlayLocalized(const QString& clipPath);
    void Play(const Toolkit::AudioClip& clip);

    Toolkit::AudioSource& Source() { return _source; }

private:
    QString _saveKey;
    Mode _mode;
    float _vol;
    Toolkit::AudioSource _source;
};

} // namespace UI

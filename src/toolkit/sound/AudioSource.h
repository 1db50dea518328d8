#pragma once

#include "toolkit/sound/AudioClip.h"
#include "toolkit/sound/AudioDevice.h"

#include <map>
#include <memory>

struct Mix_Chunk;
struct _Mix_Music;

namespace Toolkit {

/// Plays clips at one volume: any number of short sounds on top of each other, and one piece of music.
/// Its sounds end with it.
class AudioSource : public QObject {
    Q_OBJECT

public:
    explicit AudioSource(QObject* parent = nullptr);
    ~AudioSource() override;

    /// From 0 to 1; it also applies to what is already playing.
    void SetVolume(float volume);

    /// Plays the clip once. A sound that cannot be heard now is dropped: late, it would only confuse.
    void PlayOneShot(const AudioClip& clip);

    /// Streams the clip round and round from its start, as soon as the device is open. The mixer has a
    /// single stream, so this replaces the music of any source.
    void PlayLoop(const AudioClip& clip);
    void PauseLoop();
    void ResumeLoop();

    void Stop();
    bool IsPlaying() const;

private:
    using Chunk = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;
    using Music = std::unique_ptr<_Mix_Music, void (*)(_Mix_Music*)>;

    Mix_Chunk* Decoded(const AudioClip& clip);
    bool IsPlayingOn(int voice) const;
    void StartLoop();
    void StopLoop();

    // Declared first: what was decoded must be freed before the device closes.
    std::shared_ptr<AudioDevice> _device = AudioDevice::Acquire();
    std::map<QByteArray, Chunk> _decoded;
    AudioClip _loop;
    Music _stream;
    bool _paused = false;
    int _mixerVolume;
};

} // namespace Toolkit

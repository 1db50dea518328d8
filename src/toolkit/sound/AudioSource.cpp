/*
 * Plays short sounds on the mixer's channels and one looping clip on its music stream. Both depend
 * on the shared device: a short sound is dropped unless the device is open, while a loop is kept
 * in `_loop` and begun by StartLoop once `Opened` arrives. Channels belong to no source, so a
 * source finds its own by looking for chunks from its cache.
 */
#include "toolkit/sound/AudioSource.h"

#include "toolkit/Log.h"

#include <QPointer>

#include <SDL_mixer.h>

#include <algorithm>

namespace Toolkit {
namespace {

constexpr int Forever = -1;

// The source that last asked for music. It turns null when that source dies, so PlayLoop has no
// dangling owner to stop.
QPointer<AudioSource> streamOwner;

/// Reads the clip's bytes in place.
SDL_RWops* Reader(const AudioClip& clip) {
    return SDL_RWFromConstMem(clip.data.constData(), int(clip.data.size()));
}

void WarnUnplayable(const AudioClip& clip) {
    Log::Error("Cannot play the sound {0}: {1}", clip.name, Mix_GetError());
}

} // namespace

AudioSource::AudioSource(QObject* parent)
    : QObject(parent), _stream(nullptr, Mix_FreeMusic), _mixerVolume(MIX_MAX_VOLUME) {
    connect(_device.get(), &AudioDevice::Opened, this, &AudioSource::StartLoop);
}

AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::SetVolume(float volume) {
    _mixerVolume = volume > 0 ? qRound(std::min(volume, 1.0f) * MIX_MAX_VOLUME) : 0;
    if (_stream)
        Mix_VolumeMusic(_mixerVolume);
    for (int voice = 0; voice < AudioDevice::VoiceCount; ++voice) {
        if (IsPlayingOn(voice))
            Mix_Volume(voice, _mixerVolume);
    }
}

void AudioSource::PlayOneShot(const AudioClip& clip) {
    if (!_device->IsOpen())
        return;
    Mix_Chunk* chunk = Decoded(clip);
    // The first free channel, or -1 when all are busy; the clip has been decoded and cached by
    // then.
    const int voice = Mix_GroupAvailable(-1);
    if (!chunk || voice < 0)
        return;
    Mix_Volume(voice, _mixerVolume);
    Mix_PlayChannel(voice, chunk, 0);
}

void AudioSource::PlayLoop(const AudioClip& clip) {
    if (streamOwner)
        streamOwner->StopLoop();
    streamOwner = this;
    _loop = clip;
    StartLoop();
}

void AudioSource::PauseLoop() {
    _paused = true;
    if (_stream)
        Mix_PauseMusic();
}

void AudioSource::ResumeLoop() {
    _paused = false;
    // A loop paused before the device opened has no stream yet, so it starts here instead.
    if (_stream)
        Mix_ResumeMusic();
    else
        StartLoop();
}

void AudioSource::Stop() {
    StopLoop();
    for (int voice = 0; voice < AudioDevice::VoiceCount; ++voice) {
        if (IsPlayingOn(voice))
            Mix_HaltChannel(voice);
    }
}

bool AudioSource::IsPlaying() const {
    for (int voice = 0; voice < AudioDevice::VoiceCount; ++voice) {
        if (IsPlayingOn(voice))
            return true;
    }
    return _stream && !_paused;
}

Mix_Chunk* AudioSource::Decoded(const AudioClip& clip) {
    auto found = _decoded.find(clip.data);
    if (found == _decoded.end()) {
        // A failed decode is stored as null, so the same bytes are tried and reported once per
        // source.
        found = _decoded.emplace(clip.data, Chunk(Mix_LoadWAV_RW(Reader(clip), true), Mix_FreeChunk)).first;
        if (!found->second)
            WarnUnplayable(clip);
    }
    return found->second.get();
}

bool AudioSource::IsPlayingOn(int voice) const {
    if (!_device->IsOpen() || !Mix_Playing(voice))
        return false;
    const Mix_Chunk* playing = Mix_GetChunk(voice);
    return std::ranges::any_of(_decoded, [&](const auto& entry) { return entry.second.get() == playing; });
}

void AudioSource::StartLoop() {
    if (!_device->IsOpen() || _loop.IsNull() || _paused)
        return;
    _stream.reset(Mix_LoadMUS_RW(Reader(_loop), true));
    Mix_VolumeMusic(_mixerVolume);
    if (!_stream || Mix_PlayMusic(_stream.get(), Forever) != 0) {
        // The warning reads the clip's name, which StopLoop clears.
        WarnUnplayable(_loop);
        StopLoop();
    }
}

void AudioSource::StopLoop() {
    // The stream reads the bytes that `_loop` holds, so it has to go first.
    _stream.reset();
    _loop = {};
    _paused = false;
}

} // namespace Toolkit

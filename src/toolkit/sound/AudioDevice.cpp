#include "toolkit/sound/AudioDevice.h"

#include "toolkit/Log.h"
#include "toolkit/SdlSubsystem.h"

#include <QLibrary>

#include <SDL.h>
#include <SDL_mixer.h>

namespace Toolkit {
namespace {

constexpr int SampleRate = 44100;
constexpr int SpeakerCount = 2;
constexpr int BufferSamples = 1024;

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// ALSA prints a screenful when there is no sound card, where our one line says enough.
void SilenceAlsa() {
    using SetHandler = int (*)(decltype(&IgnoreAlsaError));
    if (const QFunctionPointer setHandler = QLibrary::resolve("asound", 2, "snd_lib_error_set_handler"))
        reinterpret_cast<SetHandler>(setHandler)(IgnoreAlsaError);
}

/// Gives the reason for a failure, or nothing.
std::optional<QString> OpenMixer() {
    SilenceAlsa();
    // No change of format is allowed, so that SDL converts the finished mix rather than each clip.
    if (!SdlSubsystem::Start(SDL_INIT_AUDIO) ||
        Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, SpeakerCount, BufferSamples, nullptr, 0) != 0)
        return QString(SDL_GetError());
    Mix_AllocateChannels(AudioDevice::VoiceCount);
    return {};
}

} // namespace

std::shared_ptr<AudioDevice> AudioDevice::Acquire() {
    static std::weak_ptr<AudioDevice> current;
    std::shared_ptr<AudioDevice> device = current.lock();
    if (!device) {
        device.reset(new AudioDevice);
        current = device;
    }
    return device;
}

AudioDevice::AudioDevice() {
    _opener = std::thread([this] {
        QMetaObject::invokeMethod(this, [this, error = OpenMixer()] { OnAnswer(error); });
        SDL_TLSCleanup(); // SDL does this only for threads of its own.
    });
}

AudioDevice::~AudioDevice() {
    _opener.join();
    Mix_CloseAudio();
    Mix_Quit();
    if (SDL_WasInit(SDL_INIT_AUDIO))
        SdlSubsystem::Stop(SDL_INIT_AUDIO);
}

void AudioDevice::OnAnswer(const std::optional<QString>& error) {
    if (error) {
        _state = State::Missing;
        Log::Info("No sound device, playing silently: {0}", *error);
        return;
    }
    _state = State::Open;
    emit Opened();
}

} // namespace Toolkit

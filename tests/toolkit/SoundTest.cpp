/*
 * Plays a real music file through audio sources, with and without a sound device, and checks who
 * is playing and what was logged. The device opens in the background, so the tests wait for its
 * state before they judge.
 */
#include "support/Test.h"
#include "toolkit/Files.h"
#include "toolkit/sound/AudioSource.h"

#include <QScopeGuard>

#include <csignal>

using namespace Toolkit;

namespace {

using SoundTest = Testing::Test;

AudioClip Music() {
    return {"music", Files::Read(":/assets/Audio/Music_1.ogg").value()};
}

TEST_F(SoundTest, WithoutADeviceEverythingGoesOnInSilence) {
    qputenv("SDL_AUDIODRIVER", "none-such");
    // Puts the driver back however the test ends, as the environment is shared by the whole
    // process.
    const auto restore = qScopeGuard([] { qputenv("SDL_AUDIODRIVER", "dummy"); });
    AudioSource source;
    source.PlayLoop(Music());
    WaitUntil([] { return AudioDevice::Acquire()->GetState() == AudioDevice::State::Missing; });

    source.SetVolume(0.5f);
    source.PlayOneShot(Music());
    source.PauseLoop();
    source.ResumeLoop();
    EXPECT_FALSE(source.IsPlaying());
    // Two sounds were asked for, but the missing device is reported once.
    EXPECT_EQ(LogLines().filter("No sound device").size(), 1);
}

TEST_F(SoundTest, MusicAskedForEarlyStartsOnceTheDeviceIsOpenAndSignalsAreLeftAlone) {
    const auto before = std::signal(SIGTERM, SIG_DFL);
    AudioSource source;
    source.PlayLoop(Music());
    WaitUntil([&] { return source.IsPlaying(); });
    // std::signal returns the handler it replaces, so this call both restores the old one and
    // shows that opening the device installed none.
    EXPECT_EQ(std::signal(SIGTERM, before), SIG_DFL);
}

TEST_F(SoundTest, ASourceThatLostTheStreamDoesNotTouchItAgain) {
    auto first = std::make_unique<AudioSource>();
    first->PlayLoop(Music());
    WaitUntil([&] { return first->IsPlaying(); });

    AudioSource second;
    second.PlayLoop(Music());
    // The second source has taken over the stream. Neither resuming nor destroying the first may
    // disturb it.
    first->ResumeLoop();
    EXPECT_FALSE(first->IsPlaying());
    first.reset();
    EXPECT_TRUE(second.IsPlaying());
}

TEST_F(SoundTest, ADamagedClipIsLogged) {
    AudioSource source;
    WaitUntil([] { return AudioDevice::Acquire()->IsOpen(); });
    source.PlayOneShot({"effect", Music().data.left(100)});
    source.PlayLoop({"tune", Music().data.left(100)});

    EXPECT_FALSE(source.IsPlaying());
    ExpectLoggedError("Cannot play the sound effect");
    ExpectLoggedError("Cannot play the sound tune");
}

} // namespace

/*
 * Plays sounds through the real mixer and judges them by the loudest sample that reaches a
 * recording file. The fixture points SDL at that file before the window and scene open the audio
 * device, and each test then triggers sounds and measures them with PeakOf(). Because the file
 * grows while the mixer runs, measuring means waiting for more bytes and looking at just the part
 * written since a noted start.
 */
#include "framework/ui/media/AudioManager.h"
#include "framework/store/UResources.h"
#include "support/WindowTest.h"
#include "toolkit/Files.h"
#include "toolkit/FrameLoop.h"

#include <QFileInfo>
#include <QSet>
#include <SDL_mixer.h>

#include <span>

using UI::AudioManager;

namespace {

/// Listens to the real mix, which SDL writes to a file in place of a sound card.
class AudioManagerTest : public Testing::WindowTest {
protected:
    // Out of 32,767 for a 16-bit sample, so anything clearly above silence passes.
    static constexpr int audible = 100;

    AudioManagerTest() {
        // SDL reads these when audio starts, so they must be set before OpenWindow() and
        // StartScene().
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", Recording().toLocal8Bit());
        qputenv("SDL_DISKAUDIODELAY", "3");
        OpenWindow();
        StartScene();
    }
    // The environment belongs to the whole process, so later tests would otherwise go on writing
    // to a file.
    ~AudioManagerTest() override { qputenv("SDL_AUDIODRIVER", "dummy"); }

    void StartScene() {
        Toolkit::Destroy(_scene);
        // Lets the old scene go before its successor is built, so that the two do not overlap.
        Step();
        _scene = Build("Shell { BaseButton { id: button } }");
        // Sounds played before the device is open would be missing from the recording.
        WaitUntil([] { return Toolkit::AudioDevice::Acquire()->IsOpen(); });
    }

    /// The loudest sample from just before `action` until half a second after it.
    static int PeakOf(const std::function<void()>& action = [] {}) {
        RecordMore(); // What was mixed earlier may not have reached the file yet.
        // Taken before the action, so that the start of its sound falls inside the measured part.
        const qint64 start = QFileInfo(Recording()).size();
        action();
        RecordMore();
        const QByteArray bytes = Toolkit::Files::Read(Recording())->mid(start);
        int peak = 0;
        // The bytes are signed 16-bit samples. std::abs works on int here, so even -32,768 has a
        // proper magnitude.
        for (const qint16 sample : std::span(reinterpret_cast<const qint16*>(bytes.data()), bytes.size() / 2))
            peak = std::max(peak, std::abs(sample));
        return peak;
    }

private:
    static QString Recording() { return Toolkit::Files::DataFolder() + "/mix.raw"; }
    static void RecordMore() {
        // In bytes: 44,100 frames a second of two 16-bit channels make 176,400, and half of that
        // is 88,200.
        constexpr qint64 halfASecond = 88'200;
        const qint64 end = QFileInfo(Recording()).size() + halfASecond;
        // A new QFileInfo is made for each look because one object may keep the size it read
        // first.
        WaitUntil([&] { return QFileInfo(Recording()).size() >= end; });
    }

    QQuickItem* _scene = nullptr;
};

TEST_F(AudioManagerTest, AClickIsHeardUnlessEffectsAreOffWhichIsRemembered) {
    // Silence first, so that what is heard next must come from the click.
    EXPECT_EQ(PeakOf(), 0);
    EXPECT_GT(PeakOf([] { Click("button"); }), audible);

    AudioManager::Ins->SfxPlayer.SetVol(0);
    EXPECT_EQ(PeakOf([] { Click("button"); }), 0);

    StartScene();
    EXPECT_EQ(PeakOf([] { Click("button"); }), 0);
    // The same clip is heard on the voice channel, so the silence before was due to the effects
    // volume and not to a dead mix.
    EXPECT_GT(PeakOf([] { AudioManager::Ins->VoicePlayer.Play("Audio/Audio_BtnClick"); }), audible);
}

TEST_F(AudioManagerTest, TheVolumeScalesASoundAndZeroStopsOnlyItsOwnChannel) {
    AudioManager& audio = *AudioManager::Ins;
    const int full = PeakOf([] { Click("button"); });
    audio.SfxPlayer.SetVol(0.5f);
    // Rounding while mixing may shift the peak a little, hence the tolerance of 2.
    EXPECT_NEAR(PeakOf([] { Click("button"); }), full / 2, 2);

    // A piece of music serves as an effect that lasts long enough to be measured several times.
    audio.SfxPlayer.Play("Audio/Music_1");
    audio.VoicePlayer.SetVol(0);
    EXPECT_GT(PeakOf(), audible);
    audio.SfxPlayer.SetVol(0);
    // Raising the volume again tells a stopped sound from one that is merely muted, which would
    // return.
    audio.SfxPlayer.SetVol(1);
    EXPECT_EQ(PeakOf(), 0);
}

TEST_F(AudioManagerTest, MusicPausesForAVideoAndMutedMusicStaysOff) {
    AudioManager& audio = *AudioManager::Ins;
    audio.PlayRandomMusic();
    EXPECT_GT(PeakOf(), audible);
    audio.VideoPlayStart();
    EXPECT_EQ(PeakOf(), 0);
    audio.VideoPlayCancel();
    EXPECT_GT(PeakOf(), audible);

    // With the volume at zero, neither asking for music nor the end of a video may bring it back.
    audio.MusicPlayer.SetVol(0);
    audio.PlayRandomMusic();
    audio.VideoPlayStart();
    audio.VideoPlayCancel();
    EXPECT_EQ(PeakOf(), 0);
}

TEST_F(AudioManagerTest, EachPieceOfMusicIsItsOwnAndLastsOverAMinute) {
    const QStringList music = AudioManager::Ins->MusicList;
    ASSERT_GE(music.size(), 2);
    // A set keeps equal contents once, so two paths to the same piece would make it smaller than
    // the list.
    QSet<QByteArray> pieces;
    for (const QString& path : music) {
        const QByteArray data = Tessel::Update::UResources::Load<Toolkit::AudioClip>(path).value().data;
        pieces += data;
        // SDL reads from `data` without copying it, so `data` is declared first and outlives the
        // decoder. The 1 hands the stream over to the mixer, which closes it.
        const std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> decoded(
            Mix_LoadMUS_RW(SDL_RWFromConstMem(data.constData(), int(data.size())), 1), Mix_FreeMusic);
        ASSERT_TRUE(decoded) << Mix_GetError();
        // The duration is in seconds, and an error is reported as a negative number, which fails
        // here too.
        EXPECT_GT(Mix_MusicDuration(decoded.get()), 60) << qPrintable(path);
    }
    EXPECT_EQ(pieces.size(), music.size());
}

TEST_F(AudioManagerTest, TheMusicChannelRepeatsItsClip) {
    AudioManager::Ins->MusicPlayer.Play("Audio/Audio_BtnClick");
    // PeakOf() lets half a second pass before it starts listening, so a short click is heard only
    // if it starts over.
    EXPECT_GT(PeakOf(), audible);
}

TEST_F(AudioManagerTest, AMissingClipThrowsAndAnEmptyMusicListPlaysNothing) {
    EXPECT_THROW(AudioManager::Ins->SfxPlayer.Play("Audio/Nothing"), std::invalid_argument);
    AudioManager::Ins->MusicList.clear();
    // Choosing at random from no pieces must neither fail nor make a sound.
    EXPECT_EQ(PeakOf([] { AudioManager::Ins->PlayRandomMusic(); }), 0);
}

} // namespace

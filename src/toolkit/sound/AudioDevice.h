#pragma once

#include <QObject>

#include <memory>
#include <optional>
#include <thread>

namespace Toolkit {

/// The sound card, open for as long as anything holds it. It is opened in the background, because a sound
/// server may take its time to answer. Without one the game goes on silent.
class AudioDevice : public QObject {
    Q_OBJECT

public:
    enum class State { Opening, Open, Missing };

    /// How many short sounds can play at once.
    static constexpr int VoiceCount = 16;

    static std::shared_ptr<AudioDevice> Acquire();
    ~AudioDevice() override;

    State GetState() const { return _state; }
    bool IsOpen() const { return _state == State::Open; }

signals:
    void Opened();

private:
    AudioDevice();
    void OnAnswer(const std::optional<QString>& error);

    State _state = State::Opening;
    std::thread _opener;
};

} // namespace Toolkit

#pragma once

#include <QPointF>
#include <QSet>

#include <vector>

namespace Toolkit {

/// All plugged-in game pads, read as one. The devices are open only while an instance exists; where
/// they cannot be opened, nothing is ever pressed.
class GamePad {
public:
    GamePad();
    ~GamePad();
    GamePad(const GamePad&) = delete;
    GamePad& operator=(const GamePad&) = delete;

    /// Reads the pads, including any plugged in since. Call it once a frame.
    void Poll();

    /// Where the stick or the cross points: -1 to 1 on each axis, y downwards.
    QPointF Axes() const { return _axes; }
    /// Whether the button went down, or came up, between the last two polls.
    bool WasPressed(int button) const { return _held.contains(button) && !_heldBefore.contains(button); }
    bool WasReleased(int button) const { return !_held.contains(button) && _heldBefore.contains(button); }

private:
    void FollowPlugs();

    bool _available = false;
    /// The instance ids of the devices that were plugged in at the last poll.
    std::vector<int> _devices;
    QPointF _axes;
    QSet<int> _held;
    QSet<int> _heldBefore;
};

} // namespace Toolkit

#pragma once

#include "endgame/model/EndGameLevel.h"
#include "toolkit/widgets/Button.h"
#include "toolkit/widgets/Image.h"
#include "toolkit/widgets/Label.h"

namespace UI {

/// One level on the map: its name, and a flag for the current level and for those cleared. Only those
/// reached can be played.
class EndGameMapPoint : public Toolkit::Node {
    Q_OBJECT
    Q_PROPERTY(Toolkit::Label* descLabel MEMBER descLabel REQUIRED)
    Q_PROPERTY(Toolkit::Image* flagSp MEMBER flagSp REQUIRED)
    Q_PROPERTY(Toolkit::Sprite flag1 MEMBER flag1 REQUIRED)
    Q_PROPERTY(Toolkit::Sprite flag2 MEMBER flag2 REQUIRED)
    Q_PROPERTY(Toolkit::Button* button MEMBER button REQUIRED)

public:
    /// Plays the level.
    Q_INVOKABLE void Click();
    /// A tap on a level still ahead, which cannot be played, tells the player why.
    Q_INVOKABLE void TellLocked();
    void SetLevel(std::shared_ptr<Game::EndGameLevel> level);
    /// The look for the chapter's current level number.
    virtual void RefreshByCurIndex(int curIndex);
    /// What the remote's confirm key taps.
    Toolkit::Button* Button() const { return button; }

    std::shared_ptr<Game::EndGameLevel> level;

protected:
    Toolkit::Label* descLabel = nullptr;
    Toolkit::Image* flagSp = nullptr;
    /// The current level's.
    Toolkit::Sprite flag1;
    /// A cleared level's.
    Toolkit::Sprite flag2;
    Toolkit::Button* button = nullptr;
};

/// A level on the map of the second skin, where every point has its flag and the current one the player's
/// avatar.
class EndGameMapPoint_BVQM : public EndGameMapPoint {
    Q_OBJECT
    Q_PROPERTY(Toolkit::Image* avater MEMBER Avater REQUIRED)

public:
    void RefreshByCurIndex(int curIndex) override;

private:
    Toolkit::Image* Avater = nullptr;
};

} // namespace UI

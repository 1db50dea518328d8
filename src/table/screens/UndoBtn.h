#pragma once

#include "framework/ui/widgets/RedPoint.h"
#include "toolkit/Component.h"
#include "toolkit/widgets/Button.h"

namespace Game {
class QiyoPlayer;
}

namespace UI {

/// Makes its button take a move back: at once between two people on one device, for an undo card
/// against the computer or in a puzzle, buying one with coins when there is none.
class UndoBtn : public Toolkit::Component {
    Q_OBJECT
    Q_PROPERTY(bool forMe MEMBER forMe)
    Q_PROPERTY(UI::RedPoint* redPoint MEMBER redPoint REQUIRED)

public:
    void onClick();
    void refresh();
    void onEnter();
    void onGameEnd();

    bool forMe = true;
    RedPoint* redPoint = nullptr;

private:
    void Awake() override;
    Toolkit::Button* Button() const { return qobject_cast<Toolkit::Button*>(Item()); }
    Game::QiyoPlayer& Target() const;
};

} // namespace UI

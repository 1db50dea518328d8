#pragma once

#include "framework/ui/stack/UIBehaviour.h"
#include "game/model/GameMode.h"
#include "table/screens/CountUp.h"
#include "table/screens/GameOverItem.h"
#include "toolkit/widgets/Button.h"

namespace UI {

/// The result of a game on this device: who won, and the coins it brought, counted up.
class LocalGameOverDialog : public Lumo::UIBehaviour {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* content MEMBER content REQUIRED)
    Q_PROPERTY(UI::GameOverItem* localWinNode MEMBER localWinNode REQUIRED)
    Q_PROPERTY(UI::GameOverItem* localLoseNode MEMBER localLoseNode REQUIRED)
    Q_PROPERTY(UI::GameOverItem* redWinNode MEMBER redWinNode REQUIRED)
    Q_PROPERTY(UI::GameOverItem* blackWinNode MEMBER blackWinNode REQUIRED)
    Q_PROPERTY(UI::GameOverItem* drawNode MEMBER drawNode REQUIRED)
    Q_PROPERTY(Toolkit::Label* coinAddLabel MEMBER coinAddLabel REQUIRED)
    Q_PROPERTY(Toolkit::Label* watchAddCoinLabel MEMBER watchAddCoinLabel REQUIRED)
    Q_PROPERTY(QQuickItem* coinNode MEMBER coinNode REQUIRED)
    Q_PROPERTY(QQuickItem* restartBtn MEMBER restartBtn REQUIRED)
    Q_PROPERTY(QQuickItem* nextBtn MEMBER nextBtn REQUIRED)
    Q_PROPERTY(Toolkit::Button* adBtn MEMBER adBtn REQUIRED)

public:
    static void Show(int reward, Game::GameMode gameMode);

    void OnUIShowArgs(int reward, Game::GameMode gameMode);

    Q_INVOKABLE void OnRestart();
    Q_INVOKABLE void OnBackClick();
    Q_INVOKABLE void OnCloseClick();
    Q_INVOKABLE void OnAdClick();
    Q_INVOKABLE void OnNextClick();

private:
    void ShowResult();
    void Count();

    QQuickItem* content = nullptr;
    GameOverItem* localWinNode = nullptr;
    GameOverItem* localLoseNode = nullptr;
    GameOverItem* redWinNode = nullptr;
    GameOverItem* blackWinNode = nullptr;
    GameOverItem* drawNode = nullptr;
    Toolkit::Label* coinAddLabel = nullptr;
    Toolkit::Label* watchAddCoinLabel = nullptr;
    /// The reward's line, which a game without a reward leaves out.
    QQuickItem* coinNode = nullptr;
    QQuickItem* restartBtn = nullptr;
    /// Instead of the restart, after a solved puzzle.
    QQuickItem* nextBtn = nullptr;
    Toolkit::Button* adBtn = nullptr;

    int reward = 0;
    /// The reward's count, which runs only once the result shows.
    CountUp count;
    bool counting = false;
    Game::GameMode gameMode = Game::GameMode::LocalAi;
};

} // namespace UI

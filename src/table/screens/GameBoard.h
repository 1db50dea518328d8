#pragma once

#include "framework/ui/stack/UIBehaviour.h"
#include "framework/ui/stack/UIGroup.h"
#include "framework/ui/widgets/RedPoint.h"
#include "game/model/DeskInfo.h"
#include "game/model/GameInfo.h"
#include "table/model/GameEventState.h"
#include "table/screens/PlayerInfoItem.h"
#include "toolkit/widgets/Button.h"
#include "toolkit/widgets/Label.h"

#include <QPointer>

namespace Game {
class Qiyo;
}

namespace UI {

/// The one screen on which every game is played. It picks the hooks of the game's mode, shows the parts
/// that the mode has, and starts the game on its controller.
class GameBoard : public Lumo::SingleUiBehaviour<GameBoard> {
    Q_OBJECT
    Q_PROPERTY(Game::Qiyo* chess MEMBER chess REQUIRED)
    Q_PROPERTY(UI::PlayerInfoItem* playerInfoItemTop MEMBER playerInfoItemTop REQUIRED)
    Q_PROPERTY(UI::PlayerInfoItem* playerInfoItemBottom MEMBER playerInfoItemBottom REQUIRED)
    Q_PROPERTY(QQuickItem* nextLevel MEMBER nextLevel)
    Q_PROPERTY(Toolkit::Button* hitBtn MEMBER hitBtn REQUIRED)
    Q_PROPERTY(Toolkit::Button* undoBtn MEMBER undoBtn REQUIRED)
    Q_PROPERTY(UI::RedPoint* hintRedPoint MEMBER hintRedPoint REQUIRED)
    Q_PROPERTY(Toolkit::Label* step MEMBER step REQUIRED)
    Q_PROPERTY(Toolkit::Label* time MEMBER time)
    Q_PROPERTY(Toolkit::Label* modeTitle MEMBER modeTitle REQUIRED)

public:
    using MoveList = std::optional<std::vector<int>>;

    /// Null while no table is open.
    static inline QPointer<Lumo::UIGroup> Group;
    /// The step and time labels follow the game.
    static inline bool isGaming = false;

    static void Show(std::shared_ptr<Game::GameInfo> gameInfo, std::optional<Game::DeskInfo> deskInfo,
                     MoveList mvList);

    void OnUIShowArgs(std::shared_ptr<Game::GameInfo> gameInfo, std::optional<Game::DeskInfo> deskInfo,
                      MoveList mvList);
    void RefreshDialog(std::shared_ptr<Game::GameInfo> gameInfo, std::optional<Game::DeskInfo> deskInfo,
                       MoveList mvList);
    void ResetTimer();
    void RefreshStepAndTimer();
    /// The plate of a side.
    PlayerInfoItem* GetPlayerItemBySide(int side) const;

    void OnUIShow() override;
    void OnUIClose() override;
    void OnUIResume(bool fromCover) override;

    Q_INVOKABLE void OnBackClick();
    Q_INVOKABLE void OnResetClick();
    Q_INVOKABLE void OnHintClick();
    Q_INVOKABLE void OnSettingClick();
    Q_INVOKABLE void OnHelpClick();

    std::shared_ptr<Game::GameInfo> gameInfo;
    std::optional<Game::DeskInfo> deskInfo;
    std::unique_ptr<GameEventState> eventState = std::make_unique<GameEventState>();
    bool isShowDialog = false;

private:
    void OnEnable() override;
    void Update();
    void onGameStart();
    void onGameEnd();
    /// Fades out, starts the game again, and fades in.
    void RestartBoard();
    void ShowModeTitle();

    Game::Qiyo* chess = nullptr;
    PlayerInfoItem* playerInfoItemTop = nullptr;
    PlayerInfoItem* playerInfoItemBottom = nullptr;
    QQuickItem* nextLevel = nullptr;
    Toolkit::Button* hitBtn = nullptr;
    Toolkit::Button* undoBtn = nullptr;
    RedPoint* hintRedPoint = nullptr;
    Toolkit::Label* step = nullptr;
    Toolkit::Label* time = nullptr;
    Toolkit::Label* modeTitle = nullptr;
    /// The elapsed time, in 100-ns ticks.
    qint64 start = 0;
    qint64 pass = 0;
};

} // namespace UI

/*
 * Declares the result dialog of the daily endgame, whose widgets are bound from QML and whose
 * outcome is kept in fields between opening and reveal. Callers use the static Show; the stored
 * outcome then drives SetInfo, show() and the labels.
 */
#pragma once

#include "endgame/model/EndGameInfo.h"
#include "endgame/screens/EndGamePreviewChess.h"
#include "framework/ui/stack/UIBehaviour.h"
#include "game/model/GameMode.h"
#include "toolkit/widgets/Label.h"

#include <variant>

namespace UI {

/// The end of a daily try: the place, the pass rate and the time after a clear or a draw, or the figures
/// and the tries left after a loss. Without the server's answer it shows the outcome alone.
class DailyEndGameOverDialog : public Lumo::UIBehaviour {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* content MEMBER content REQUIRED)
    Q_PROPERTY(QQuickItem* localWinNode MEMBER localWinNode REQUIRED)
    Q_PROPERTY(QQuickItem* localLoseNode MEMBER localLoseNode REQUIRED)
    Q_PROPERTY(QQuickItem* drawNode MEMBER drawNode REQUIRED)
    Q_PROPERTY(QQuickItem* restartBtn MEMBER restartBtn REQUIRED)
    Q_PROPERTY(QQuickItem* backBtn MEMBER backBtn REQUIRED)
    Q_PROPERTY(QQuickItem* rewardInfo MEMBER rewardInfo REQUIRED)
    Q_PROPERTY(QQuickItem* remainTimes MEMBER remainTimes REQUIRED)
    Q_PROPERTY(QQuickItem* timeTop MEMBER timeTop REQUIRED)
    Q_PROPERTY(Toolkit::Label* timeLabel MEMBER timeLabel REQUIRED)
    Q_PROPERTY(Toolkit::Label* rewardLabel MEMBER rewardLabel REQUIRED)
    Q_PROPERTY(Toolkit::Label* winLabel MEMBER winLabel REQUIRED)
    Q_PROPERTY(Toolkit::Label* loseLabel1 MEMBER LoseLabel1 REQUIRED)
    Q_PROPERTY(Toolkit::Label* loseLabel2 MEMBER LoseLabel2 REQUIRED)
    Q_PROPERTY(Toolkit::Label* times MEMBER times REQUIRED)
    Q_PROPERTY(Toolkit::Label* unsentLabel MEMBER unsentLabel REQUIRED)
    Q_PROPERTY(GameClient::EndGamePreviewChess* finalBoard MEMBER finalBoard REQUIRED)

public:
    using ResultInfo =
        std::variant<std::monostate, GameClient::EndGameSuccessResultInfo, GameClient::EndGameFailResultInfo>;

    /// `passTimeStamp` in milliseconds; `resultInfo` is empty when the report failed.
    static void Show(int reward, Game::GameMode gameMode, int winSide, double passTimeStamp,
                     ResultInfo resultInfo);

    // Takes the values in the order in which Show packs them, so the two signatures must change
    // together.
    void OnUIShowArgs(int reward, Game::GameMode gameMode, int winSide, double passTimeStamp,
                      const ResultInfo& resultInfo);

    Q_INVOKABLE void OnRestart();
    Q_INVOKABLE void OnCloseClick();

    // The amount on rewardLabel, set by SetInfo; the one given to Show is not copied here.
    int reward = 0;

private:
    // Needs the result fields filled beforehand.
    void SetInfo(int winSide);
    // Not the static Show, from which it differs only in case: this one reveals a dialog that is
    // already open.
    void show();
    /// Copies the table's final position.
    void BoardShotcut();

    // Hidden from opening until show() runs.
    QQuickItem* content = nullptr;
    QQuickItem* localWinNode = nullptr;
    QQuickItem* localLoseNode = nullptr;
    QQuickItem* drawNode = nullptr;
    // Visible only after a loss, as is remainTimes.
    QQuickItem* restartBtn = nullptr;
    QQuickItem* backBtn = nullptr;
    QQuickItem* rewardInfo = nullptr;
    QQuickItem* remainTimes = nullptr;
    QQuickItem* timeTop = nullptr;
    Toolkit::Label* timeLabel = nullptr;
    Toolkit::Label* rewardLabel = nullptr;
    Toolkit::Label* winLabel = nullptr;
    Toolkit::Label* LoseLabel1 = nullptr;
    Toolkit::Label* LoseLabel2 = nullptr;
    Toolkit::Label* times = nullptr;
    // Tells that no fitting answer came; it takes the place of the rank or loss lines.
    Toolkit::Label* unsentLabel = nullptr;
    GameClient::EndGamePreviewChess* finalBoard = nullptr;

    Game::GameMode gameMode = Game::GameMode::DailyEndGame;
    // 0 is red's win, 1 is black's, and anything else counts as a draw.
    int winSide = -1;
    double passTimeStamp = 0;
    // The module's object at the time of opening, null if there was none. Sharing it keeps it
    // alive when a later query replaces the module's own.
    std::shared_ptr<GameClient::EndGameInfo> endGameInfo;
    // At most one of the two results is set; both are empty when the report failed.
    std::optional<GameClient::EndGameSuccessResultInfo> successResultInfo;
    std::optional<GameClient::EndGameFailResultInfo> failResultInfo;
};

} // namespace UI

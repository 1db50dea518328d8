#pragma once

#include "client/net/rpc/RPCReq.h"
#include "framework/ui/stack/UIBehaviour.h"
#include "framework/ui/stack/UIGroup.h"
#include "framework/ui/widgets/RedPoint.h"
#include "game/model/DeskInfo.h"
#include "game/model/GameInfo.h"
#include "table/model/GameEventState.h"
#include "table/screens/OnlineGamePanel.h"
#include "table/screens/PlayerInfoItem.h"
#include "table/screens/QiyoWaitTip.h"
#include "toolkit/widgets/Button.h"
#include "toolkit/widgets/Label.h"

#include <QPointer>

namespace GameClient {
class EndGameInfo;
}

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
    Q_PROPERTY(Toolkit::Label* levelNameText MEMBER levelNameText)
    Q_PROPERTY(Toolkit::Button* hitBtn MEMBER hitBtn REQUIRED)
    Q_PROPERTY(Toolkit::Button* undoBtn MEMBER undoBtn REQUIRED)
    Q_PROPERTY(UI::RedPoint* hintRedPoint MEMBER hintRedPoint REQUIRED)
    Q_PROPERTY(Toolkit::Label* step MEMBER step REQUIRED)
    Q_PROPERTY(Toolkit::Label* time MEMBER time)
    Q_PROPERTY(Toolkit::Label* modeTitle MEMBER modeTitle REQUIRED)
    Q_PROPERTY(UI::OnlineGamePanel* onlinePanel MEMBER onlinePanel REQUIRED)
    Q_PROPERTY(UI::QiyoWaitTip* waitTip MEMBER WaitTip REQUIRED)
    Q_PROPERTY(Toolkit::Label* watchNumLabel MEMBER watchNumLabel REQUIRED)
    Q_PROPERTY(QQuickItem* menuBox MEMBER menuBox REQUIRED)
    Q_PROPERTY(QQuickItem* collectNode MEMBER collectNode REQUIRED)
    Q_PROPERTY(QQuickItem* unCollectNode MEMBER unCollectNode REQUIRED)
    Q_PROPERTY(QQuickItem* dailyEndGameUI MEMBER dailyEndGameUI)
    Q_PROPERTY(Toolkit::Label* info1 MEMBER info1)
    Q_PROPERTY(Toolkit::Label* info2 MEMBER info2)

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
    /// Goes on with a desk whose game is running: its moves are played again and both clocks restored.
    void RefreshOnline(const Game::DeskInfo& desk);
    /// Asks the server for the desk and shows it as it is there, behind a fade.
    void ResumeDesk();
    /// While an own move is on its way to the server.
    void ShowWaiting();
    void HideWaiting();
    void ResetTimer();
    void RefreshStepAndTimer();
    /// The plate of a side.
    PlayerInfoItem* GetPlayerItemBySide(int side) const;
    /// Turns the open table into a replay of `gameInfo`, a setup made by `GameInfo::ViewRecord`: whatever
    /// stands above the table (a result dialog) closes, the desk is let go, and the parts of a replay show.
    void ViewRecord(std::shared_ptr<Game::GameInfo> gameInfo);
    /// A replay shows the collect or the un-collect button, as the collection holds the record or not.
    void RefreshCollectBtn();
    /// Asks the server for the coins that the game just ended has earned.
    void AddRewardCoinByServer(int coin);

    void OnUIShow() override;
    void OnUIClose() override;
    void OnUIResume(bool fromCover) override;

    Q_INVOKABLE void OnBackClick();
    Q_INVOKABLE void OnResetClick();
    Q_INVOKABLE void OnHintClick();
    Q_INVOKABLE void OnSettingClick();
    Q_INVOKABLE void OnHelpClick();
    Q_INVOKABLE void OnDrawClick();
    Q_INVOKABLE void OnGiveUpClick();
    Q_INVOKABLE void OnChatBtnClick();
    Q_INVOKABLE void OnMenuClick();
    // The record of a replay: into the collection, out of it, and onto the wall.
    Q_INVOKABLE void OnCollectClick();
    Q_INVOKABLE void OnUnCollectClick();
    Q_INVOKABLE void OnRecordShareClick();
    /// From the puzzle just solved to the chapter's next level, or back to the chapters after its last.
    Q_INVOKABLE void OnNextLevelClick();
    /// Shows or hides the table's own next-level button, as the result dialog decides.
    void ShowNextLevel(bool show) { Toolkit::SetActive(nextLevel, show); }
    /// The daily endgame's result dialog asks for another try.
    void OnRestartClick();
    Q_INVOKABLE void OnRankBtnClick();
    /// The stall desk's stake, time rule and ready button.
    Q_INVOKABLE void OnStallTipClick();
    /// Shows the own plate ready or not, as the server has taken it.
    void MarkOwnReady(bool ready);
    /// Before a stall desk's game: the stake dialog for its master, the rules for everybody else.
    void OpenStallDialogs();
    void RefreshDailyInfo();
    /// A press beside the open menu box closes it.
    Q_INVOKABLE void HideMenuBox() { DelayShowMenuBox(false); }
    /// Opens or closes the menu box in the next frame, after the click that asked for it is done.
    void DelayShowMenuBox(bool show);

    // The server's "Desk" pushes, while the table shows a desk.
    void OnPlayerJoin(const Tessel::RPC::RPCReq& req);
    void OnPlayerLeave(const Tessel::RPC::RPCReq& req);
    void OnPlayerChangeReady(const Tessel::RPC::RPCReq& req);
    void OnPlayerConnect(const Tessel::RPC::RPCReq& req);
    void OnPlayerDisconnect(const Tessel::RPC::RPCReq& req);
    void OnStart(const Tessel::RPC::RPCReq& req);
    void OnKickout(const Tessel::RPC::RPCReq& req);
    void OnWatcherChange(const Tessel::RPC::RPCReq& req);
    void OnChatMsgPreset(const Tessel::RPC::RPCReq& req);
    void Reset(const Tessel::RPC::RPCReq& req);

    std::shared_ptr<Game::GameInfo> gameInfo;
    std::optional<Game::DeskInfo> deskInfo;
    std::unique_ptr<GameEventState> eventState = std::make_unique<GameEventState>();
    /// The daily endgame being played; null in other modes.
    std::shared_ptr<GameClient::EndGameInfo> endGameInfo;
    bool isShowDialog = false;
    PlayerInfoItem* playerInfoItemTop = nullptr;
    PlayerInfoItem* playerInfoItemBottom = nullptr;
    OnlineGamePanel* onlinePanel = nullptr;
    QiyoWaitTip* WaitTip = nullptr;

private:
    void OnEnable() override;
    void Update();
    void onGameStart();
    void onGameEnd(const QList<int>& scoreChange);
    /// Pays what the desk's game has earned, and shows its result.
    void OnDeskGameEnd(const QList<int>& scoreChange, int reward);
    /// Fades out, starts the game again, and fades in.
    void RestartBoard();
    void ShowModeTitle();
    /// The coins that a puzzle's end brings: only a first solution of the chapter's current level pays.
    int SettlePuzzle(bool won, int reward) const;
    void ShowLevelName();

    /// Shows the desk's seats, listens to its pushes, and goes on with its game when one is running.
    void SetUpDesk(const Game::DeskInfo& desk);
    void RegisterRoutes();
    void RemoveRoutes();
    void OnBackOnline();

    // A stall's desk (GameBoardStall.cpp).
    /// The stall's and the desk's number, the watchers, and the master's or the others' dialogs.
    void SetUpStallDesk();
    void OnBackStall();
    void LeaveStallDesk(bool midGame);
    /// Which side is this client's, and that the other side's moves come from the server.
    void SetMySide(int side);
    void ShowWatchers(const QString& count);
    void ClearReadiness();
    /// The entry of a game at the desk, which the start of each game takes from the player's coins.
    void PayEntry();

    // The daily endgame (GameBoardDaily.cpp).
    void SetUpDaily();
    void OnDailyEnd();
    /// Asks the player before another try; `fromResult` goes back over the result dialog first.
    void RestartDaily(bool fromResult);
    /// Uses a try, or offers to buy more; on a granted try runs `onStart`.
    void TryDaily(Toolkit::Callback<> onStart);
    void StartDaily(Toolkit::Callback<> onStart);
    void RestartDailyBoard();

    Game::Qiyo* chess = nullptr;
    Toolkit::Label* watchNumLabel = nullptr;
    QQuickItem* menuBox = nullptr;
    QQuickItem* collectNode = nullptr;
    QQuickItem* unCollectNode = nullptr;
    /// The desk routes are on the router, whatever the table shows now.
    bool _routed = false;
    QQuickItem* nextLevel = nullptr;
    /// The puzzle level's name.
    Toolkit::Label* levelNameText = nullptr;
    Toolkit::Button* hitBtn = nullptr;
    Toolkit::Button* undoBtn = nullptr;
    RedPoint* hintRedPoint = nullptr;
    Toolkit::Label* step = nullptr;
    Toolkit::Label* time = nullptr;
    Toolkit::Label* modeTitle = nullptr;
    QQuickItem* dailyEndGameUI = nullptr;
    Toolkit::Label* info1 = nullptr;
    Toolkit::Label* info2 = nullptr;
    /// The elapsed time, in 100-ns ticks.
    qint64 start = 0;
    qint64 pass = 0;
};

} // namespace UI

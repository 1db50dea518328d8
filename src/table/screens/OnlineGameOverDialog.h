#pragma once

#include "framework/ui/stack/UIBehaviour.h"
#include "game/model/DeskInfo.h"
#include "game/model/GameInfo.h"
#include "table/screens/CountUp.h"
#include "table/screens/GameOverItem.h"
#include "table/screens/GameOverPlayerItem.h"
#include "toolkit/widgets/Button.h"
#include "toolkit/widgets/Label.h"

namespace UI {

/// The result of a game at a server desk: who won, both players' scores and what the game changed,
/// the coins it brought, and the ways on: play again, stay, collect the game, win back a lost score.
class OnlineGameOverDialog : public Lumo::UIBehaviour {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* content MEMBER content REQUIRED)
    Q_PROPERTY(UI::GameOverItem* winObj MEMBER winObj REQUIRED)
    Q_PROPERTY(UI::GameOverItem* loseObj MEMBER loseObj REQUIRED)
    Q_PROPERTY(UI::GameOverItem* drawObj MEMBER drawObj REQUIRED)
    Q_PROPERTY(QQuickItem* adObj MEMBER adObj REQUIRED)
    Q_PROPERTY(UI::GameOverPlayerItem* leftPlayer MEMBER leftPlayer REQUIRED)
    Q_PROPERTY(UI::GameOverPlayerItem* rightPlayer MEMBER rightPlayer REQUIRED)
    Q_PROPERTY(Toolkit::Label* watchAddCoinLabel MEMBER watchAddCoinLabel REQUIRED)
    Q_PROPERTY(Toolkit::Label* coinAddLabel MEMBER coinAddLabel REQUIRED)
    Q_PROPERTY(Toolkit::Label* costLabel MEMBER costLabel REQUIRED)
    Q_PROPERTY(Toolkit::Button* adBtn MEMBER adBtn REQUIRED)
    Q_PROPERTY(Toolkit::Label* collectLabel MEMBER collectLabel REQUIRED)
    Q_PROPERTY(Toolkit::Label* labAdAddScore MEMBER labAdAddScore REQUIRED)
    Q_PROPERTY(QQuickItem* vipTip MEMBER VipTip REQUIRED)
    Q_PROPERTY(Toolkit::Label* vipCoin MEMBER VipCoin REQUIRED)
    Q_PROPERTY(bool needShowAppraise MEMBER needShowAppraise)

public:
    static void Show(const QList<int>& scoreChange, int reward, float delay,
                     std::shared_ptr<Game::GameInfo> gameInfo, std::optional<Game::DeskInfo> deskInfo);

    void OnUIShowArgs(const QList<int>& scoreChange, int reward, float delay,
                      std::shared_ptr<Game::GameInfo> gameInfo, std::optional<Game::DeskInfo> deskInfo);

    /// Whether the player's coins still suit the desk's field. When they do not, offers the field that
    /// suits them and says no.
    bool CheckCoinInArea();
    /// The count's end: the reward, and the VIP's bonus for a win.
    int FinalReward() const;
    /// What the game cost the player when it started: the entry of a rank game or of the desk's coin
    /// field, nothing at a friend's desk.
    int EntryCost() const;
    /// The review prompt counts the wins in a row.
    void TryToShowRequestPraiseDialog(bool isWin);

    Q_INVOKABLE void OnRestartClick();
    Q_INVOKABLE void OnCloseClick();
    Q_INVOKABLE void OnAdClick();
    Q_INVOKABLE void OnAdAddScoreClick();
    Q_INVOKABLE void OnCollectClick();
    /// Leaves the desk and turns the table into a replay of the game just played.
    Q_INVOKABLE void OnReviewClick();

    /// What the result dialogs of every desk do with the game just played. Turning the table into its
    /// replay leaves the desk first; `collected` runs once the game is in the player's collection.
    static void ReviewDeskGame(int recordId);
    static void CollectDeskGame(std::shared_ptr<Game::GameInfo> info, int recordId,
                                Toolkit::Callback<> collected);

private:
    void ShowResult();
    void Count();
    /// The entry that the game cost, and what it came to with the reward.
    void ShowCost();
    /// The change of a side's score; 0 for a side the server told nothing of.
    int ScoreChangeOf(int side) const;
    int MySide() const;
    bool FriendOrStallDesk() const;
    bool RankDesk() const;
    JObject ModeParam() const;
    /// Back at the desk for another game: the board cleared and the seats shown as they are.
    void StayAtDesk();

    QQuickItem* content = nullptr;
    GameOverItem* winObj = nullptr;
    GameOverItem* loseObj = nullptr;
    GameOverItem* drawObj = nullptr;
    QQuickItem* adObj = nullptr;
    GameOverPlayerItem* leftPlayer = nullptr;
    GameOverPlayerItem* rightPlayer = nullptr;
    Toolkit::Label* watchAddCoinLabel = nullptr;
    Toolkit::Label* coinAddLabel = nullptr;
    Toolkit::Label* costLabel = nullptr;
    /// Doubles the reward for a video.
    Toolkit::Button* adBtn = nullptr;
    Toolkit::Label* collectLabel = nullptr;
    Toolkit::Label* labAdAddScore = nullptr;
    QQuickItem* VipTip = nullptr;
    Toolkit::Label* VipCoin = nullptr;
    bool needShowAppraise = false;

    bool isWin = false;
    QList<int> scoreChange;
    int reward = 0;
    /// From 0 to the reward, or after a video from the reward to twice as much.
    CountUp count;
    int finalReward = 0;
    bool counting = false;
    std::shared_ptr<Game::GameInfo> gameInfo;
    std::optional<Game::DeskInfo> deskInfo;
};

} // namespace UI

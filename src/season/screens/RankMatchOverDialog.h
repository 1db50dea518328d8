#pragma once

#include "framework/ui/stack/UIBehaviour.h"
#include "game/model/DeskInfo.h"
#include "game/model/GameInfo.h"
#include "online/screens/RankIcon.h"
#include "toolkit/widgets/Label.h"

namespace UI {

/// The end of a season match: win, loss or draw, the season score counting to what the server booked
/// while the tier moves with it, a second dialog when the tier changed, the tickets left, and the ways on:
/// back to the season lobby, a review of the game, or into the collection with it.
class RankMatchOverDialog : public Lumo::UIBehaviour {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* content MEMBER content REQUIRED)
    Q_PROPERTY(QQuickItem* winObj MEMBER winObj REQUIRED)
    Q_PROPERTY(QQuickItem* loseObj MEMBER loseObj REQUIRED)
    Q_PROPERTY(QQuickItem* drawObj MEMBER drawObj REQUIRED)
    Q_PROPERTY(UI::RankIcon* rankIcon MEMBER rankIcon REQUIRED)
    Q_PROPERTY(Toolkit::Label* scoreLabel MEMBER scoreLabel REQUIRED)
    Q_PROPERTY(Toolkit::Label* timeLabel MEMBER timeLabel REQUIRED)
    Q_PROPERTY(Toolkit::Label* collectLabel MEMBER collectLabel REQUIRED)

public:
    /// `scoreChange` by side, as the server told it.
    static void Show(const QList<int>& scoreChange, float delay, std::shared_ptr<Game::GameInfo> gameInfo,
                     std::optional<Game::DeskInfo> deskInfo);

    void OnUIShowArgs(const QList<int>& scoreChange, float delay, std::shared_ptr<Game::GameInfo> gameInfo,
                      std::optional<Game::DeskInfo> deskInfo);
    void SetTicketsCount();

    Q_INVOKABLE void OnContinueClick();
    Q_INVOKABLE void OnReviewClick();
    Q_INVOKABLE void OnCollectClick();

    /// Until the tier's change has been told, the way back to the lobby waits.
    bool rankChangedTween = false;

private:
    void ShowScore(int shown);
    void CountUp();

    QQuickItem* content = nullptr;
    QQuickItem* winObj = nullptr;
    QQuickItem* loseObj = nullptr;
    QQuickItem* drawObj = nullptr;
    RankIcon* rankIcon = nullptr;
    Toolkit::Label* scoreLabel = nullptr;
    Toolkit::Label* timeLabel = nullptr;
    Toolkit::Label* collectLabel = nullptr;

    std::shared_ptr<Game::GameInfo> _gameInfo;
    std::optional<Game::DeskInfo> _deskInfo;
    int _score = 0;
    /// None when the server told nothing of this side's change.
    std::optional<int> _change;
    double _counted = 0;
};

} // namespace UI

#pragma once

#include "framework/ui/stack/UIBehaviour.h"
#include "toolkit/widgets/Label.h"

#include <QDateTime>

namespace UI {

/// Asks a player who keeps winning online to rate the game in the store, and pays for the rating once
/// they come back from it.
class RequestPraiseDialog : public Lumo::UIBehaviour {
    Q_OBJECT
    Q_PROPERTY(Toolkit::Label* rewardText MEMBER rewardText REQUIRED)

public:
    static inline const QStringList UINames{"UI/AlphaBG", "UI/RequsetPraiseDialog"};
    /// The local date-time of the showing that ended the last round of prompts, in 100-ns ticks since
    /// 0001-01-01.
    static inline const QString LastShowTime = "LastShowTime";
    /// Online wins in a row.
    static inline int winCount = 0;

    /// Opens the prompt when its time has come; otherwise does nothing.
    static void Show();
    static void SetWinCount(bool isWin);
    /// A local date-time as the prompt stores it.
    static qint64 Ticks(const QDateTime& local);

    void OnUIShow() override;
    void OnUIClose() override;

    Q_INVOKABLE void DoClickMarketCommentBtn();
    Q_INVOKABLE void OnCloseClick();

private:
    void Awake() override;
    void OnBackFromStore();

    Toolkit::Label* rewardText = nullptr;
    /// The Unix second at which the player went to rate; 0 while no rating is under way.
    qint64 startReviewTime = 0;
};

} // namespace UI

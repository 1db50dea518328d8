#pragma once

#include "endgame/model/EndGameChapterInfo.h"
#include "endgame/screens/DailyEndGame.h"
#include "framework/ui/list/SimpleScroller.h"
#include "framework/ui/stack/UIBehaviour.h"
#include "framework/ui/stack/UIGroup.h"

#include <QPointer>

namespace UI {

/// The chapters of the puzzles, each with its picture, its name and how far the player has come.
class EndGameChapterBoard : public Lumo::UIBehaviour {
    Q_OBJECT
    Q_PROPERTY(SimpleScroller* landscapeScorll MEMBER LandscapeScorll REQUIRED)
    Q_PROPERTY(SimpleScroller* portraitScroll MEMBER PortraitScroll REQUIRED)
    Q_PROPERTY(QQuickItem* sprVip MEMBER sprVip REQUIRED)
    Q_PROPERTY(GameClient::DailyEndGame* dailyEndGame MEMBER dailyEndGame REQUIRED)

public:
    using Chapters = std::vector<Game::EndGameChapterInfo>;

    /// Null while the list is closed; what comes after a chapter's last level goes back to it.
    static inline QPointer<Lumo::UIGroup> Group;

    /// Asks for today's puzzle, then opens the list, also when the answer is a failure; nothing opens when
    /// the chapter index cannot be read.
    static void Show();

    void OnUIShowArgs(const Chapters& chapters);
    void OnUIClose() override;
    void OnUIResume(bool fromCover) override;

private:
    void Fill(const Chapters& chapters);

    // Both hold the chapters; the orientation decides which one shows.
    SimpleScroller* LandscapeScorll = nullptr;
    SimpleScroller* PortraitScroll = nullptr;
    QQuickItem* sprVip = nullptr;
    GameClient::DailyEndGame* dailyEndGame = nullptr;
};

} // namespace UI

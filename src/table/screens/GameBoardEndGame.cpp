// The part of GameBoard that plays the puzzle levels of the chapters.

#include "client/core/ModMenu.h"
#include "endgame/model/EndGameLevel.h"
#include "endgame/screens/EndGameChapterBoard.h"
#include "framework/ui/dialogs/Black.h"
#include "game/screens/Qiyo.h"
#include "table/screens/GameBoard.h"

namespace UI {

using Game::EndGameLevel;
using Game::Qiyo;

namespace {

/// The level on the table, or null for a game of another kind.
std::shared_ptr<EndGameLevel> CurrentLevel() {
    return Qiyo::GameInfo ? std::dynamic_pointer_cast<EndGameLevel>(Qiyo::GameInfo->Record) : nullptr;
}

} // namespace

void GameBoard::ShowLevelName() {
    // The level is found through Qiyo::GameInfo on each call, so the title follows whichever
    // record is set at that moment. A game of another kind keeps the text it had.
    const std::shared_ptr<EndGameLevel> level = CurrentLevel();
    if (levelNameText && level)
        levelNameText->SetText(level->DisplayName());
}

// Pays the reward only when the game was won, the table holds a puzzle and Win() returns true;
// otherwise 0. Win() comes last in the chain, so a lost game does not call it.
int GameBoard::SettlePuzzle(bool won, int reward) const {
    const std::shared_ptr<EndGameLevel> level = CurrentLevel();
    return won && level && level->Win() ? reward : 0;
}

void GameBoard::OnNextLevelClick() {
    ShowNextLevel(false);
    ModMenu::Ins->BackTo(Group);
    const std::shared_ptr<EndGameLevel> level = CurrentLevel();
    eventState->over_nextLevel();
    // Without a level there is no next one either, so both cases take the way out below.
    const std::shared_ptr<EndGameLevel> next = level ? level->NextLevel() : nullptr;
    if (!next) {
        if (EndGameChapterBoard::Group)
            ModMenu::Ins->BackTo(EndGameChapterBoard::Group, true);
        else
            ModMenu::Ins->Back(true);
        return;
    }
    // The next level is set inside the fade's callback, before ShowLevelName, which reads the
    // level back from Qiyo::GameInfo.
    Black::FadeOutIn(0.5, {this, [this, next] {
                               Qiyo::GameInfo->Record = next;
                               ShowLevelName();
                               chess->Restart();
                           }});
}

} // namespace UI

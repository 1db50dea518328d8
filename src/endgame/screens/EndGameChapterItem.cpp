/*
 * Draws one chapter cell and handles its click: an unlocked chapter opens its map, a locked one is
 * offered for coins and opens once paid.
 */
#include "endgame/screens/EndGameChapterItem.h"

#include "client/core/Client.h"
#include "client/core/Defines.h"
#include "endgame/model/EndGameChapter.h"
#include "endgame/model/EndGameModule.h"
#include "endgame/screens/EndGameMapBoard.h"
#include "framework/text/LString.h"
#include "framework/ui/dialogs/CommonDialog.h"
#include "social/model/PlayerModule.h"

namespace UI {

using namespace GameClient;
using Game::EndGameChapter;
using Game::EndGameChapterInfo;

static const Toolkit::QmlType<EndGameChapterItem> qmlType("EndGameChapterItem");

void EndGameChapterItem::Fill(const EndGameChapterInfo& info) {
    // An empty sprite replaces a missing picture, or a reused cell would go on showing the
    // previous row's.
    bg->SetSprite(info.Img.value_or(Toolkit::Sprite()));
    chapterNameLabel->SetText(info.Name);
    const QString ownName = Client::Ins->EndGame->ChapterNames.value(info.Index);
    ownNameLabel->SetText(ownName);
    // A chapter without an entry gives an empty string, and a name equal to the main one would
    // only say it twice.
    ownNameLabel->setVisible(!ownName.isEmpty() && ownName != info.Name);
    const EndGameChapterInfo::State state = info.GetState();
    lockObj->setVisible(state == EndGameChapterInfo::Locked);
    goingObj->setVisible(state == EndGameChapterInfo::Open);
    passedObj->setVisible(state == EndGameChapterInfo::Cleared);
    title->setVisible(state != EndGameChapterInfo::Locked);
}

void EndGameChapterItem::OnClick() {
    if (Data().GetState() != EndGameChapterInfo::Locked) {
        OpenMap();
        return;
    }
    const int cost = Defines::UnlockChapterCost;
    // A copy, since Data() may belong to another row when the payment is answered.
    const EndGameChapterInfo info = Data();
    const auto unlock = [info](bool paid) {
        if (!paid)
            return;
        // Unlocking comes before loading. If the chapter cannot be loaded it stays unlocked and no
        // map opens.
        info.UnLock();
        if (const std::shared_ptr<EndGameChapter> chapter = EndGameChapter::Load(info.Index))
            EndGameMapBoard::Show(chapter, info.Name);
    };
    // Paid or not, the answer belongs to the purse, not to this cell, which may show another row by then.
    const auto buy = [unlock, cost] {
        Client::Ins->Player->CostCoin(cost, {Client::Ins->Player, unlock}, true);
    };
    CommonDialog::Confirm(LocalizedUtil::t(LString::END_GAME_CHAPTER_ITEM_ON_CLICK, cost), {this, buy});
}

// Takes the title from the label, which is right only while the cell still shows this row; the
// paid path uses the copied name instead.
void EndGameChapterItem::OpenMap() const {
    if (const std::shared_ptr<EndGameChapter> chapter = EndGameChapter::Load(Data().Index))
        EndGameMapBoard::Show(chapter, chapterNameLabel->Text());
}

} // namespace UI

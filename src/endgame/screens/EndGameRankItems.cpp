/*
 * Fills the rows of both rankings. `RankPlace` is the part they share, and turns a place into a
 * crown, a number or the mark for no place. `TotalRankItem` also sends likes, while `TimeRankItem`
 * leads its two ways of filling a row into one `Show`, which differs only in what counts as
 * cleared.
 */
#include "endgame/screens/EndGameRankItems.h"

#include "client/core/Client.h"
#include "client/core/DateTimeExt.h"
#include "framework/text/LString.h"
#include "framework/ui/dialogs/CommonTip.h"
#include "framework/ui/media/AvatarManager.h"
#include "social/model/PlayerModule.h"

namespace UI {

using namespace GameClient;

static const Toolkit::QmlType<RankPlace> rankPlaceType("RankPlace");
static const Toolkit::QmlType<TotalRankItem> totalRankItemType("TotalRankItem");
static const Toolkit::QmlType<TimeRankItem> timeRankItemType("TimeRankItem");
static const Toolkit::QmlType<TimeItem> timeItemType("TimeItem");

void RankPlace::SetPlace(int place) {
    const bool ranked = place > 0;
    noRank->setVisible(!ranked);
    // Place 2 shows a crown and no number, place 7 the number without a crown, and 0 or less the
    // mark for no place.
    crown->setVisible(ranked && place <= 3);
    notCrownNode->setVisible(!ranked || place > 3);
    rankNumLabel->setVisible(place > 3);
    rankNumLabel->SetText(QString::number(place));
    if (std::exchange(_place, std::max(place, 0)) != _place)
        emit placeChanged();
}

void TotalRankItem::Fill(const std::shared_ptr<TotalRankPlayerInfo>& info) {
    rank->SetPlace(info->Rank);
    thumbNum->SetText(QString::number(info->Likes));
    // A cell can be filled again with another row, so whatever is bound to the liked state has to
    // read it anew.
    emit likedChanged();
    // A negative record hides the label's whole parent, not just the number; 0 is still shown.
    highestRecord->parentItem()->setVisible(info->MaxEndGameWin >= 0);
    highestRecord->SetText(QString::number(info->MaxEndGameWin));
    player->SetData(info->Player);
}

void TotalRankItem::Like() {
    const std::shared_ptr<TotalRankPlayerInfo> info = Data();
    if (!info)
        return;
    // Players cannot like themselves: they get a tip and no request is sent.
    if (info->Player.ID == Client::Ins->Player->Me.ID) {
        CommonTip::Show(LocalizedUtil::t(LString::DailyEndGame_Rank_Thumb_Tip));
        return;
    }
    // Capturing `info` keeps the row alive until the reply. The liked state flips only on success,
    // so a failed request changes nothing on screen.
    info->Like(this, {this, [this, info](bool done) {
                          if (!done)
                              return;
                          info->Liked = !info->Liked;
                          thumbNum->SetText(QString::number(info->Likes));
                          emit likedChanged();
                      }});
}

QString TimeRankItem::Seconds(qint64 ticks) {
    // A tick is 100 nanoseconds, so 10'000 make a millisecond: 125'400'000 ticks read "12.54". The
    // cast comes first to keep the fraction.
    return QString::number(double(ticks) / 10'000 / 1000, 'f', 2);
}

void TimeRankItem::SetData(const TimeRankPlayerInfo& info) {
    Show(info, info.Rank > 0);
}

// The own row goes by whether the player cleared it. One that is marked cleared but has no place shows
// its time without a place.
void TimeRankItem::SetMyData(const TimeRankPlayerInfo& info) {
    // `SetData` does not reset this, so the own row needs an item of its own, which `InitItem`
    // makes for each day.
    mine = true;
    emit mineChanged();
    Show(info, info.Finish);
}

void TimeRankItem::Show(const TimeRankPlayerInfo& info, bool cleared) {
    // A row not cleared is passed on as place 0, whatever its rank says, and shows a text in place
    // of a time.
    rank->SetPlace(cleared ? info.Rank : 0);
    if (!cleared)
        record->SetText(LocalizedUtil::t(LString::TimeRankItem_NotPass));
    else if (info.Rank == 1)
        record->SetText(
            LocalizedUtil::t(LString::TimeRankItem_Champion_Tip, info.Player.Name, Seconds(info.SpendTime)));
    else
        record->SetText(LocalizedUtil::t(LString::TimeRankItem_Sec, Seconds(info.SpendTime)));
    AvatarManager::SetAvatarForImage(avatar, info.Player.Avatar, false);
}

QDate TimeItem::GetDateTime(qint64 timeStamp) {
    return DateTimeExt::ToDateTime(timeStamp).date();
}

void TimeItem::SetData(qint64 stamp) {
    const QDate day = GetDateTime(stamp);
    // Month and day are not padded: the third month reads 3, not 03.
    date->SetText(QString("%1/%2/%3").arg(day.year()).arg(day.month()).arg(day.day()));
}

} // namespace UI

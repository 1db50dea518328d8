#pragma once

#include "client/core/BaseModule.h"
#include "endgame/model/EndGameInfo.h"
#include "endgame/model/EndGameRank.h"

#include <QMap>
#include <memory>

namespace GameClient {

/// The daily endgame: today's puzzle and tries, the two rankings, and a count of the day's results by
/// which the table spaces out its adverts.
class EndGameModule : public BaseModule {
public:
    using OnTotalRank =
        Toolkit::Callback<bool, std::optional<TotalRankPlayerInfo>, std::vector<TotalRankPlayerInfo>>;
    using OnTimeRank = Toolkit::Callback<bool, std::vector<TimeRankInfo>>;

    void Init(const JObject& db, Toolkit::Callback<> cb) override;
    void Destroy() override { endGameInfo.reset(); }

    void Load();
    void Save() const;
    /// Whether the count's day, on the calendar of UTC+8, lies before today.
    bool Check() const;
    /// The results of today; a new day reads and writes it as 0 first.
    int ShowAdTimes();
    void SetShowAdTimes(int value);

    /// "EndGame.Query". A failure, or an empty answer, keeps the daily endgame that was there.
    void QueryEndGame(Toolkit::Callback<bool> onDone);
    void GetTotalRank(OnTotalRank onDone);
    void GetTimeRank(OnTimeRank onDone);

    /// Null until the first answer with a daily endgame.
    std::shared_ptr<EndGameInfo> endGameInfo;
    /// The count's day, as a Unix second.
    qint64 timestamp = 0;
    /// The chapters' own names in the player's language, by chapter number.
    QMap<int, QString> ChapterNames;

private:
    int _showAdTimes = 0;
};

} // namespace GameClient

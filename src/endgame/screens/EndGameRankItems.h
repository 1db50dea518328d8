#pragma once

#include "endgame/model/EndGameRank.h"
#include "framework/ui/list/SimpleCellView.h"
#include "social/screens/PlayerIconItem.h"
#include "toolkit/widgets/Image.h"
#include "toolkit/widgets/Label.h"

#include <memory>

namespace UI {

/// What the rows of both rankings show of a place: a crown for the first three, the number below them,
/// "unranked" without one.
class RankPlace : public Toolkit::Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* crown MEMBER crown REQUIRED)
    Q_PROPERTY(QQuickItem* notCrownNode MEMBER notCrownNode REQUIRED)
    Q_PROPERTY(Toolkit::Label* rankNumLabel MEMBER rankNumLabel REQUIRED)
    Q_PROPERTY(QQuickItem* noRank MEMBER noRank REQUIRED)
    Q_PROPERTY(int place READ Place NOTIFY placeChanged)

public:
    /// 0 or less for none.
    void SetPlace(int place);
    int Place() const { return _place; }

signals:
    void placeChanged();

private:
    QQuickItem* crown = nullptr;
    QQuickItem* notCrownNode = nullptr;
    Toolkit::Label* rankNumLabel = nullptr;
    QQuickItem* noRank = nullptr;
    int _place = 0;
};

/// A row of the total ranking. Rows are shared, so that a like stays with its row when the cell is reused.
class TotalRankItem : public CellOf<std::shared_ptr<GameClient::TotalRankPlayerInfo>> {
    Q_OBJECT
    Q_PROPERTY(UI::RankPlace* rank MEMBER rank REQUIRED)
    Q_PROPERTY(UI::PlayerIconItem* player MEMBER player REQUIRED)
    Q_PROPERTY(Toolkit::Label* highestRecord MEMBER highestRecord REQUIRED)
    Q_PROPERTY(Toolkit::Label* thumbNum MEMBER thumbNum REQUIRED)
    Q_PROPERTY(bool liked READ Liked NOTIFY likedChanged)

public:
    bool Liked() const { return Data() && Data()->Liked; }
    Q_INVOKABLE void Like();

signals:
    void likedChanged();

private:
    void Fill(const std::shared_ptr<GameClient::TotalRankPlayerInfo>& info) override;

    RankPlace* rank = nullptr;
    PlayerIconItem* player = nullptr;
    Toolkit::Label* highestRecord = nullptr;
    Toolkit::Label* thumbNum = nullptr;
};

/// A row of a day of the clearing-time ranking.
class TimeRankItem : public Toolkit::Node {
    Q_OBJECT
    Q_PROPERTY(UI::RankPlace* rank MEMBER rank REQUIRED)
    Q_PROPERTY(Toolkit::Image* avatar MEMBER avatar REQUIRED)
    Q_PROPERTY(Toolkit::Label* record MEMBER record REQUIRED)
    Q_PROPERTY(bool mine MEMBER mine NOTIFY mineChanged)

public:
    /// Seconds with two decimals.
    static QString Seconds(qint64 ticks);

    void SetData(const GameClient::TimeRankPlayerInfo& info);
    /// The player's own row, which goes by whether they cleared it.
    void SetMyData(const GameClient::TimeRankPlayerInfo& info);

    bool mine = false;

signals:
    void mineChanged();

private:
    void Show(const GameClient::TimeRankPlayerInfo& info, bool cleared);

    RankPlace* rank = nullptr;
    Toolkit::Image* avatar = nullptr;
    Toolkit::Label* record = nullptr;
};

/// The date over a day of the clearing-time ranking.
class TimeItem : public Toolkit::Node {
    Q_OBJECT
    Q_PROPERTY(Toolkit::Label* date MEMBER date REQUIRED)

public:
    /// The day of a puzzle, on the calendar by which puzzle days go.
    static QDate GetDateTime(qint64 timeStamp);
    void SetData(qint64 stamp);

private:
    Toolkit::Label* date = nullptr;
};

} // namespace UI

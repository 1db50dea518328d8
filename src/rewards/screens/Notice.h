#pragma once

#include "rewards/model/ActivityInfo.h"
#include "toolkit/Node.h"

#include <QPointer>
#include <QQmlComponent>

namespace UI {

class ActivityItem;

/// The main menu's carousel of the server's activities: a page for each, dots that say which is in front,
/// an advance to the next page every few seconds, and dragging. A tap performs the page's activity.
class Notice : public Toolkit::Node {
    Q_OBJECT
    /// Holds a dot for each page, which the template draws.
    Q_PROPERTY(QQuickItem* dotParent MEMBER dotParent REQUIRED)
    /// The pages' window; its `content` moves.
    Q_PROPERTY(QQuickItem* scroller MEMBER scroller REQUIRED)
    Q_PROPERTY(QQuickItem* content MEMBER content REQUIRED)
    Q_PROPERTY(QSizeF itemSize MEMBER itemSize NOTIFY itemSizeChanged)
    Q_PROPERTY(QQmlComponent* activityItem MEMBER ActivityItemTemplate REQUIRED)
    /// Of the scroll position, which runs from 0 at the first page to 1 at the last.
    Q_PROPERTY(double autoScanVelocity MEMBER AutoScanVelocity)
    Q_PROPERTY(double autoScanInterval MEMBER AutoScanInterval)
    Q_PROPERTY(int pauseTime MEMBER PauseTime)
    Q_PROPERTY(int count READ Count NOTIFY countChanged)
    /// The page whose dot is dark.
    Q_PROPERTY(int currentIndex READ CurrentIndex NOTIFY currentIndexChanged)
    /// The remote has no finger to tap a page with.
    Q_PROPERTY(bool tvMode READ TvMode CONSTANT)

public:
    void RefreshDialog();
    /// Performs the action of the page in front; nothing without pages.
    void ClickCurrentActivity();
    void PauseAutoChange();
    /// Makes a page the one to glide to and lights its dot. Gives the position it glides to, or -1 for an
    /// index that names no page.
    double CalculateBarValue(int index);

    // The pages' input.
    void BeginDrag();
    void Drag(double dx);
    void EndDrag();
    bool IsDragging() const { return onDrag; }

    int Count() const { return int(activities.size()); }
    int CurrentIndex() const { return curIndex; }
    static bool TvMode();
    double BarValue() const { return _barValue; }
    double Velocity() const { return AutoScanVelocity; }

    QQuickItem* dotParent = nullptr;
    QQuickItem* scroller = nullptr;
    QQuickItem* content = nullptr;
    QSizeF itemSize;
    QQmlComponent* ActivityItemTemplate = nullptr;
    double AutoScanVelocity = 1;
    double AutoScanInterval = 4;
    int PauseTime = 3;

signals:
    void itemSizeChanged();
    void countChanged();
    void currentIndexChanged();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void StartAutoChange();
    void AutoChange(int index);
    void Glide();
    void SetBarValue(double value);
    void PlacePages();

    bool onDrag = false;
    double step = 0;
    double lastIndex = 0;
    double curBarValue = 0;
    int curIndex = 0;
    std::vector<GameClient::ActivityInfo*> activities;
    QList<QPointer<ActivityItem>> activitiesItems;
    bool isPause = false;
    double pauseTimer = 0;
    /// The template's speed, which a refresh restores.
    double velocityCache = 1;
    double _barValue = 0;
    Toolkit::Lifetime _routine{this};
};

} // namespace UI

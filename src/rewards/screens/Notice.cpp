#include "rewards/screens/Notice.h"

#include "client/core/Client.h"
#include "client/core/ClientConfig.h"
#include "client/menu/MenuEntry.h"
#include "rewards/model/ActivityModule.h"
#include "rewards/screens/ActivityItem.h"
#include "toolkit/FrameLoop.h"
#include "toolkit/QmlType.h"
#include "toolkit/Template.h"

#include <algorithm>

namespace UI {

using GameClient::ActivityModule;
using GameClient::Client;

static const Toolkit::QmlType<Notice> qmlType("Notice");
static const MenuEntry carousel({.Name = "carousel",
                                 .Place = MenuPlace::Showcase,
                                 .Key = "MAIN_BOARD_ACTIVITY",
                                 .Panel = Toolkit::Template(QUrl("qrc:/assets/UI/Notice.qml"))});

namespace {

/// How much faster the pages glide back from the last to the first.
constexpr double BackToStart = 5;

} // namespace

void Notice::Awake() {
    velocityCache = AutoScanVelocity;
}

void Notice::OnEnable() {
    RefreshDialog();
    ActivityModule::FindActivity.Register({WhileEnabled(), [this] { RefreshDialog(); }});
    Toolkit::EveryFrame({WhileEnabled(), [this] { Glide(); }});
    QObject::connect(this, &Notice::itemSizeChanged, this, &Notice::PlacePages, Qt::UniqueConnection);
}

void Notice::OnDisable() {
    _routine.End();
}

void Notice::RefreshDialog() {
    // 1. Away with the dots and the pages.
    for (const QPointer<ActivityItem>& each : activitiesItems)
        if (each)
            Toolkit::Destroy(each);
    activitiesItems.clear();

    // 2. What to show. The speed is the template's, and never what a glide back to the start made of it.
    activities = Client::Ins->Activity->GetAllShowActivity();
    AutoScanVelocity = velocityCache;
    const int n = Count();

    // 3. Room for a dot for each page.
    dotParent->setSize(n < 4 ? QSizeF(300, 50) : QSizeF(50 * n + 150, 50));

    // 4. One advance, started anew.
    StartAutoChange();

    // 5. A page for each activity, side by side.
    step = n >= 2 ? 1.0 / (n - 1) : 0;
    curIndex = 0;
    lastIndex = 0;
    curBarValue = 0;
    SetBarValue(0);
    for (int i = 0; i < n; ++i) {
        auto* page =
            qobject_cast<ActivityItem*>(Toolkit::Template::Instantiate(*ActivityItemTemplate, content));
        page->setObjectName(QString("activityPage%1").arg(activities[size_t(i)]->ID));
        page->notice = this;
        page->SetData(activities[size_t(i)]);
        activitiesItems.append(page);
    }
    PlacePages();
    emit currentIndexChanged();

    // 6.
    onDrag = false;
    emit countChanged();
}

void Notice::PlacePages() {
    const int n = Count();
    content->setSize({itemSize.width() * std::max(n, 1), itemSize.height()});
    for (int i = 0; i < activitiesItems.size(); ++i) {
        if (ActivityItem* page = activitiesItems[i]) {
            page->setPosition({itemSize.width() * i, 0});
            page->setSize(itemSize);
        }
    }
    SetBarValue(_barValue);
}

void Notice::StartAutoChange() {
    _routine.End();
    if (Count() == 0)
        return;
    AutoChange(0);
}

void Notice::AutoChange(int index) {
    // After a drag, the pages stay until the player has let them be for a while.
    if (isPause) {
        pauseTimer += Toolkit::FrameLoop::Delta();
        if (pauseTimer <= PauseTime) {
            Toolkit::NextFrame({_routine, [this, index] { AutoChange(index); }});
            return;
        }
        pauseTimer = 0;
        isPause = false;
    }
    CalculateBarValue(index);
    const int next = index + 1 < Count() ? index + 1 : 0;
    Toolkit::Delay(AutoScanInterval, {_routine, [this, next] { AutoChange(next); }});
}

double Notice::CalculateBarValue(int index) {
    const int n = Count();
    if (index < 0 || index >= n)
        return -1;
    lastIndex = curIndex;
    // The glide back from the last page to the first is faster; a single page never moves at all.
    AutoScanVelocity = n > 1 && curIndex == n - 1 && index == 0 ? velocityCache * BackToStart : velocityCache;
    curIndex = index;
    emit currentIndexChanged();
    curBarValue = step * index;
    return curBarValue;
}

void Notice::PauseAutoChange() {
    isPause = true;
    pauseTimer = 0;
}

void Notice::Glide() {
    if (onDrag || _barValue == curBarValue)
        return;
    const double most = Toolkit::FrameLoop::Delta() * AutoScanVelocity;
    SetBarValue(_barValue + std::clamp(curBarValue - _barValue, -most, most));
}

void Notice::SetBarValue(double value) {
    _barValue = std::clamp(value, 0.0, 1.0);
    const double range = std::max(0.0, content->width() - scroller->width());
    content->setX(-_barValue * range);
    // Only what the window shows is drawn.
    const double left = _barValue * range;
    for (ActivityItem* page : activitiesItems)
        if (page)
            page->setVisible(page->x() + page->width() > left + 1 &&
                             page->x() < left + scroller->width() - 1);
}

bool Notice::TvMode() {
    return Client::Ins->Config->TVMode;
}

void Notice::BeginDrag() {
    onDrag = true;
}

void Notice::Drag(double dx) {
    PauseAutoChange();
    // Dragging to the right goes back.
    SetBarValue(_barValue + dx / -1100);
}

void Notice::EndDrag() {
    onDrag = false;
    // The nearest page; with one page there is nothing to divide by, and it is the only one.
    const int nearest = step > 0 ? int(_barValue / step + 0.5) : 0;
    CalculateBarValue(std::clamp(nearest, 0, std::max(Count() - 1, 0)));
}

void Notice::ClickCurrentActivity() {
    if (curIndex >= 0 && curIndex < activitiesItems.size() && activitiesItems[curIndex])
        activitiesItems[curIndex]->GoToMenu();
}

} // namespace UI

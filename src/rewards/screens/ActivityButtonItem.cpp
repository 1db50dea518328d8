/*
 * Turns a toggle's change into showing or hiding its page and, for a Dialog button, into opening a
 * named screen. The change arrives through the handler that Awake adds. The day of the last
 * opening is stored under the dialog's name, so buttons that name the same dialog share one daily
 * limit.
 */
#include "rewards/screens/ActivityButtonItem.h"

#include "client/core/Client.h"
#include "framework/store/PrefstoreAES.h"
#include "rewards/model/SignModule.h"
#include "rewards/screens/ActivityScreens.h"
#include "toolkit/Log.h"
#include "toolkit/QmlType.h"
#include "toolkit/Time.h"

#include <QDateTime>

namespace UI {

using Tessel::Security::PrefstoreAES;

static const Toolkit::QmlType<ActivityButtonItem> qmlType("ActivityButtonItem");

namespace {

/// Today's date on the device's calendar, as the number yyyymmdd.
qint64 TodayKey() {
    const QDate today = Toolkit::Time::LocalNow().date();
    // Year 2000, month 3, day 5 give 20000000 + 300 + 5 = 20000305, so two different days never
    // share a key.
    return today.year() * 10000LL + today.month() * 100 + today.day();
}

} // namespace

void ActivityButtonItem::Awake() {
    Toggle::Awake();
    onValueChanged.Add({this, [this](bool value) { OnToggleChangeValue(value); }});
}

void ActivityButtonItem::OnToggleChangeValue(bool value) {
    Toolkit::SetActive({selected, activityPage}, value);
    if (!value)
        return;
    // The page has been switched already, whatever the type; the type decides only what happens
    // beyond that.
    switch (type) {
    case ActivityItemType::Dialog:
        if (dialogName.isEmpty())
            Toolkit::Log::Error("dialog is null");
        else
            ReflectDialogShow(dialogName);
        break;
    case ActivityItemType::Default:
        Toolkit::Log::Error("Invalid type");
        break;
    case ActivityItemType::Menu:
        break;
    }
}

void ActivityButtonItem::ReflectDialogShow(const QString& className) {
    const auto& sign = GameClient::Client::Ins->Sign->Info;
    if ((className == "DailySignDialog" && sign && sign->TodaySigned) || CheckTodayShow(className))
        return;
    // A screen that could not open yet may open later today.
    if (ActivityScreens::Open(className))
        PrefstoreAES::SetLong(className, TodayKey());
}

bool ActivityButtonItem::CheckTodayShow(const QString& value) {
    // 0 stands for never opened. The test is for equality, so a key from any other day, even a
    // later one after the clock was set back, does not block.
    const qint64 stored = PrefstoreAES::GetLong(value, 0);
    return stored > 0 && stored == TodayKey();
}

} // namespace UI

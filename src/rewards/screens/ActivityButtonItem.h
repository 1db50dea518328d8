#pragma once

#include "toolkit/widgets/Toggle.h"

namespace UI {

enum class ActivityItemType { Default = 0, Menu = 1, Dialog = 2 };

/// One button of the activities screen. On, it shows its page; a Dialog button also opens its dialog,
/// once a day.
class ActivityButtonItem : public Toolkit::Toggle {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* selected MEMBER selected)
    Q_PROPERTY(QQuickItem* activityPage MEMBER activityPage REQUIRED)
    /// 0 Default, 1 Menu, 2 Dialog.
    Q_PROPERTY(int type READ Type WRITE SetType)
    Q_PROPERTY(QString dialogName MEMBER dialogName)

public:
    Toggle* getToggle() { return this; }

    void OnToggleChangeValue(bool value);
    /// Opens the screen of that name unless it has opened today already, or, for the sign-in, unless
    /// today is signed.
    void ReflectDialogShow(const QString& className);
    /// Whether the screen of that name has opened by itself today, by the device's calendar.
    static bool CheckTodayShow(const QString& value);

    int Type() const { return int(type); }
    void SetType(int value) { type = static_cast<ActivityItemType>(value); }

    QQuickItem* selected = nullptr;
    QQuickItem* activityPage = nullptr;
    ActivityItemType type = ActivityItemType::Default;
    QString dialogName;

protected:
    void Awake() override;
};

} // namespace UI

#pragma once

#include "table/screens/StepBtn.h"
#include "toolkit/Component.h"
#include "toolkit/Lifetime.h"

#include <QQmlListProperty>

namespace UI {

/// Plays a replay by itself, one move a second after each move has been shown, until its record ends,
/// a new game starts, or it is pressed again. The step buttons rest meanwhile.
class AutoBtn : public Toolkit::Component {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* play MEMBER play REQUIRED)
    Q_PROPERTY(QQuickItem* stop MEMBER stop REQUIRED)
    Q_PROPERTY(QQmlListProperty<UI::StepBtn> buttons READ Buttons)

public:
    void OnClick();
    void SetAuto(bool v);
    void OnStart();
    void OnMove();

    QQuickItem* play = nullptr;
    QQuickItem* stop = nullptr;
    QList<StepBtn*> buttons;
    bool autoOn = false;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    QQmlListProperty<StepBtn> Buttons() { return {this, &buttons}; }
    void ShowLook();
    /// Plays the next move after `seconds`, or stops at the end of the record.
    void ScheduleStep(double seconds);

    Toolkit::Lifetime _step{this};
};

} // namespace UI

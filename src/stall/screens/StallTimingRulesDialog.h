/*
 * Declares a dialog whose three groups share one pattern: the tabs and captions come from the
 * template, a list holds the tabs' values, and a number holds the choice. The value lists run
 * parallel to the tabs, so the position of a tab is also the position of its value.
 */
#pragma once

#include "framework/ui/stack/UIBehaviour.h"
#include "framework/ui/widgets/TabBtn.h"
#include "stall/model/StallDeskInfo.h"
#include "toolkit/widgets/Label.h"

namespace UI {

/// The desk master's second choice: total time, time per move and the countdown. Each option's value in
/// seconds is its argument in the template; its caption is written here.
class StallTimingRulesDialog : public Lumo::UIBehaviour {
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<UI::TabBtn> totalTime READ TotalTime REQUIRED)
    Q_PROPERTY(QQmlListProperty<UI::TabBtn> stepTime READ StepTime REQUIRED)
    Q_PROPERTY(QQmlListProperty<UI::TabBtn> countDown READ CountDown REQUIRED)
    Q_PROPERTY(QQmlListProperty<Toolkit::Label> totalTexts READ TotalTexts REQUIRED)
    Q_PROPERTY(QQmlListProperty<Toolkit::Label> stepTexts READ StepTexts REQUIRED)
    Q_PROPERTY(QQmlListProperty<Toolkit::Label> countDownTexts READ CountDownTexts REQUIRED)

public:
    static void show(std::shared_ptr<GameClient::StallDeskInfo> info);

    void OnUIShowArgs(std::shared_ptr<GameClient::StallDeskInfo> info);
    void OnUIClose() override;
    // The argument is a position in the list, not a time. With totalList 600, 1200, 1800, position
    // 2 gives 1800; a position outside the list, or a list already cleared, leaves the number as
    // it was.
    void GetTotalTimeNum(int value) { totalNum = totalList.value(value, totalNum); }
    void GetStepTimeNum(int value) { stepNum = stepList.value(value, stepNum); }
    void GetCountDownNum(int value) { countDownNum = countDownList.value(value, countDownNum); }
    Q_INVOKABLE void OnSetDataClick();

    // Filled by GetTime when the dialog is shown and emptied in OnUIClose.
    QList<int> totalList;
    QList<int> stepList;
    QList<int> countDownList;
    // These three numbers are what OnSetDataClick sends. They begin as the desk's present rule, so
    // a group left alone keeps its setting.
    int totalNum = 0;
    int stepNum = 0;
    int countDownNum = 0;

private:
    /// Reads the options' values, captions them, and selects the one of `current`.
    void GetTime(const QList<TabBtn*>& options, const QList<Toolkit::Label*>& texts, QList<int>& values,
                 int current, void (StallTimingRulesDialog::*choose)(int));

    // The property wraps the member list itself, so the tabs the template declares land directly
    // in it.
    QQmlListProperty<TabBtn> TotalTime() { return {this, &totalTime}; }
    QQmlListProperty<TabBtn> StepTime() { return {this, &stepTime}; }
    QQmlListProperty<TabBtn> CountDown() { return {this, &countDown}; }
    QQmlListProperty<Toolkit::Label> TotalTexts() { return {this, &totalTexts}; }
    QQmlListProperty<Toolkit::Label> StepTexts() { return {this, &stepTexts}; }
    QQmlListProperty<Toolkit::Label> CountDownTexts() { return {this, &countDownTexts}; }

    std::shared_ptr<GameClient::StallDeskInfo> _info;
    QList<TabBtn*> totalTime;
    QList<TabBtn*> stepTime;
    QList<TabBtn*> countDown;
    // A caption belongs to the tab at the same position. There may be fewer captions than tabs;
    // the rest are then left without text from here.
    QList<Toolkit::Label*> totalTexts;
    QList<Toolkit::Label*> stepTexts;
    QList<Toolkit::Label*> countDownTexts;
};

} // namespace UI

/*
 * Offers three groups of time options for a desk and saves the chosen combination. OnUIShowArgs
 * starts from the desk's present rule and wires each group through GetTime; a tab turned on then
 * stores its value by index. A successful save closes this dialog and opens the tips dialog, while
 * a failed one leaves the choices standing.
 */
#include "stall/screens/StallTimingRulesDialog.h"

#include "client/core/ModMenu.h"
#include "stall/model/StallTime.h"
#include "stall/screens/StallTipsDialog.h"

namespace UI {

using namespace GameClient;

static const Toolkit::QmlType<StallTimingRulesDialog> qmlType("StallTimingRulesDialog");

void StallTimingRulesDialog::show(std::shared_ptr<StallDeskInfo> info) {
    ModMenu::Ins->Overlay({"UI/AlphaBG", "UI/StallTimingRulesDialog"},
                          Lumo::Args<StallTimingRulesDialog>(std::move(info)));
}

void StallTimingRulesDialog::OnUIShowArgs(std::shared_ptr<StallDeskInfo> info) {
    _info = std::move(info);
    if (!_info)
        return;
    // Set before the groups are wired, since GetTime needs them to find the option to select. A
    // value that matches no option stays as it is and is sent back unchanged unless the player
    // picks another.
    totalNum = int(_info->TimeOption.TotalTime);
    stepNum = int(_info->TimeOption.StepTime);
    countDownNum = int(_info->TimeOption.CountDown);
    GetTime(totalTime, totalTexts, totalList, totalNum, &StallTimingRulesDialog::GetTotalTimeNum);
    GetTime(stepTime, stepTexts, stepList, stepNum, &StallTimingRulesDialog::GetStepTimeNum);
    GetTime(countDown, countDownTexts, countDownList, countDownNum, &StallTimingRulesDialog::GetCountDownNum);
}

void StallTimingRulesDialog::GetTime(const QList<TabBtn*>& options, const QList<Toolkit::Label*>& texts,
                                     QList<int>& values, int current,
                                     void (StallTimingRulesDialog::*choose)(int)) {
    values.clear();
    // All values are read before any tab is activated, because activation may call choose, which
    // looks in this list. With options 600, 1200 and 1800 and a current 1200, option 1 is
    // activated and choose(1) stores 1200 again.
    for (TabBtn* option : options)
        values.append(option->customArg.toInt());
    for (int i = 0; i < options.size(); ++i) {
        options[i]->onActiveChange.Add({this, [this, choose, i](bool isOn, const QString&) {
                                            if (isOn)
                                                (this->*choose)(i);
                                        }});
        if (values[i] == current)
            options[i]->SetActive(true);
        if (i < texts.size())
            texts[i]->SetText(StallTimeSpan(values[i]));
    }
}

void StallTimingRulesDialog::OnSetDataClick() {
    if (!_info)
        return;
    // Held by the callback, so the desk is still there for the next dialog after Close.
    const std::shared_ptr<StallDeskInfo> desk = _info;
    desk->EditStallDeskRule(totalNum, stepNum, countDownNum, {this, [this, desk](bool saved) {
                                                                  if (!saved)
                                                                      return;
                                                                  Close();
                                                                  StallTipsDialog::show(desk);
                                                              }});
}

void StallTimingRulesDialog::OnUIClose() {
    totalList.clear();
    stepList.clear();
    countDownList.clear();
}

} // namespace UI

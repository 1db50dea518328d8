#include "table/screens/AutoBtn.h"

#include "framework/text/LString.h"
#include "framework/ui/dialogs/CommonTip.h"
#include "table/screens/ReplayRecord.h"
#include "toolkit/FrameLoop.h"
#include "toolkit/widgets/Button.h"

namespace UI {

using Game::Qiyo;

static const Toolkit::QmlType<AutoBtn> qmlType("AutoBtn");

namespace {

/// Whether the replay has a move left to play.
bool MovesLeft() {
    const std::optional<int> total = RecordMoveCount();
    return total && Qiyo::Ins && Qiyo::Ins->TotalMoves() < *total;
}

} // namespace

void AutoBtn::Awake() {
    if (auto* button = qobject_cast<Toolkit::Button*>(Item()))
        button->onClick.Add({this, [this] { OnClick(); }});
    ShowLook();
}

void AutoBtn::OnEnable() {
    Qiyo::EvtStart.Register({WhileEnabled(), [this] { OnStart(); }});
    Qiyo::EvtMove.Register({WhileEnabled(), [this] { OnMove(); }});
}

// Hidden, it hears of no move, so it would wait for ever.
void AutoBtn::OnDisable() {
    SetAuto(false);
}

void AutoBtn::OnClick() {
    if (MovesLeft())
        SetAuto(!autoOn);
    else
        CommonTip::Show(LocalizedUtil::t(LString::AUTO_BTN_ON_CLICK));
}

void AutoBtn::SetAuto(bool v) {
    if (autoOn == v)
        return;
    autoOn = v;
    ShowLook();
    _step.End();
    if (v)
        ScheduleStep(0);
    for (StepBtn* button : buttons)
        button->setAuto(v);
}

void AutoBtn::ShowLook() {
    play->setVisible(!autoOn);
    stop->setVisible(autoOn);
}

void AutoBtn::ScheduleStep(double seconds) {
    Toolkit::Delay(seconds, {_step, [this] {
                                 if (!MovesLeft()) {
                                     SetAuto(false);
                                 } else if (Qiyo::Ins->Busy) {
                                     // A take-back or a restart is still moving pieces.
                                     ScheduleStep(0.2);
                                 } else {
                                     const int before = Qiyo::Ins->TotalMoves();
                                     Qiyo::Ins->NextMove();
                                     // A record move that the position refuses would leave it waiting
                                     // for ever.
                                     if (!Qiyo::Ins->Busy && Qiyo::Ins->TotalMoves() == before)
                                         SetAuto(false);
                                 }
                             }});
}

void AutoBtn::OnStart() {
    SetAuto(false);
}

void AutoBtn::OnMove() {
    if (!autoOn)
        return;
    _step.End();
    ScheduleStep(1);
}

} // namespace UI

/*
 * Steps a replay forward or back on a click, and sets the button's usability anew on each start,
 * move and undo. Self-play overrides this through setAuto until it is switched off.
 */
#include "table/screens/StepBtn.h"

#include "framework/ui/widgets/VelaGrey.h"
#include "table/screens/ReplayRecord.h"

namespace UI {

using Game::Qiyo;

static const Toolkit::QmlType<StepBtn> qmlType("StepBtn");

void StepBtn::Awake() {
    Button()->onClick.Add({this, [this] {
                               if (!Qiyo::Ins || autoOn)
                                   return;
                               if (next)
                                   Qiyo::Ins->NextMove();
                               else
                                   Qiyo::Ins->UndoLastMove();
                           }});
}

void StepBtn::OnEnable() {
    for (const GameClient::ClientEvent* event : {&Qiyo::EvtStart, &Qiyo::EvtMove, &Qiyo::EvtUndo})
        event->Register({WhileEnabled(), [this] { refresh(); }});
    refresh();
}

void StepBtn::refresh() {
    const std::optional<int> total = RecordMoveCount();
    // Leaves the button as it is, so a refresh caused by a self-played move cannot enable it.
    if (autoOn || !total || !Qiyo::Ins)
        return;
    const int played = Qiyo::Ins->TotalMoves();
    // With 40 moves in the record and 40 played, forward is disabled and back enabled; with 0
    // played it is the reverse.
    VelaGrey::SetBtnDisableGrey(Button(), next ? played < *total : played > 0);
}

void StepBtn::setAuto(bool on) {
    autoOn = on;
    if (on)
        VelaGrey::SetBtnDisableGrey(Button(), false);
    else
        refresh();
}

} // namespace UI

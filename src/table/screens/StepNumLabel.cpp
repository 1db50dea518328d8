/*
 * Writes the replay's progress into a label, on enabling and after each start, move or undo.
 */
#include "table/screens/StepNumLabel.h"

#include "framework/text/LString.h"
#include "table/screens/ReplayRecord.h"

namespace UI {

using Game::Qiyo;

static const Toolkit::QmlType<StepNumLabel> qmlType("StepNumLabel");

void StepNumLabel::OnEnable() {
    for (const GameClient::ClientEvent* event : {&Qiyo::EvtStart, &Qiyo::EvtMove, &Qiyo::EvtUndo})
        event->Register({WhileEnabled(), [this] { Refresh(); }});
    Refresh();
}

void StepNumLabel::Refresh() {
    const std::optional<int> total = RecordMoveCount();
    // Outside a replay with moves the label is emptied, so no old count remains.
    if (!total || !Qiyo::Ins) {
        text->SetText({});
        return;
    }
    // After 12 of 40 moves the text is the localized prefix followed by "12/40".
    text->SetText(QString("%1%2/%3")
                      .arg(LocalizedUtil::t(LString::STEP_NUM_LABEL_REFRESH))
                      .arg(Qiyo::Ins->TotalMoves())
                      .arg(*total));
}

} // namespace UI

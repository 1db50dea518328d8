/*
 * Fills the rules dialog with a heading, an explanation and a table of titles for one of two
 * scores. Show passes the type along with the overlay, and OnUIShowArgs receives it and builds the
 * rows.
 */
#include "online/screens/ScoreRuleDialog.h"

#include "client/core/Defines.h"
#include "client/core/ModMenu.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"

#include <span>

namespace UI {

using namespace GameClient;

static const Toolkit::QmlType<ScoreRuleDialog> qmlType("ScoreRuleDialog");

namespace {

QVariantList Rows(std::span<const Defines::Title> titles, const QString& lastRelation) {
    QVariantList rows;
    for (const Defines::Title& title : titles) {
        // The last title is recognised by its address, so the loop has to go by reference. With
        // ">" as last relation, scores 10, 20 and 20 become ">=10", ">=20" and ">20".
        const QString relation = &title == &titles.back() ? lastRelation : ">=";
        rows.append(QVariantMap{{"title", LocalizedUtil::t(title.key)},
                                {"score", relation + QString::number(title.score)}});
    }
    return rows;
}

} // namespace

void ScoreRuleDialog::Show(int type) {
    ModMenu::Ins->Overlay({"UI/AlphaBG", "UI/ScoreRuleDialog"}, Lumo::Args<ScoreRuleDialog>(type));
}

void ScoreRuleDialog::OnUIShowArgs(int type) {
    // Any type other than RankRules shows the score rules.
    if (type == RankRules) {
        titleLabel->SetText(LocalizedUtil::t(LString::SCORE_RULE_DIALOG_ON_UI_SHOW));
        contentLabel->SetText(LocalizedUtil::t(Defines::RankRule));
        _rows = Rows(Defines::RankName, ">=");
    } else {
        titleLabel->SetText(LocalizedUtil::t(LString::SCORE_RULE_DIALOG_ON_UI_SHOW_1));
        contentLabel->SetText(LocalizedUtil::t(Defines::ScoreRule));
        // The last two titles share their score.
        _rows = Rows(Defines::ScoreName, ">");
    }
    // Assigning _rows does not tell QML anything; bindings to rows read the new table only after
    // this signal.
    emit rowsChanged();
    ModMenu::Ins->ShowBanner();
}

} // namespace UI

#pragma once

#include "framework/ui/stack/UIBehaviour.h"
#include "toolkit/widgets/Label.h"

namespace UI {

/// Explains one of a player's two scores and lists the titles that it earns.
class ScoreRuleDialog : public Lumo::UIBehaviour {
    Q_OBJECT
    Q_PROPERTY(Toolkit::Label* titleLabel MEMBER titleLabel REQUIRED)
    Q_PROPERTY(Toolkit::Label* contentLabel MEMBER contentLabel REQUIRED)
    /// Each row is a title and its score, as texts.
    Q_PROPERTY(QVariantList rows MEMBER _rows NOTIFY rowsChanged)

public:
    enum Type { RankRules = 1, ScoreRules = 2 };

    static void Show(int type);
    void OnUIShowArgs(int type);

signals:
    void rowsChanged();

private:
    Toolkit::Label* titleLabel = nullptr;
    Toolkit::Label* contentLabel = nullptr;
    QVariantList _rows;
};

} // namespace UI

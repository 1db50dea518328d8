#pragma once

#include "framework/ui/stack/UIBehaviour.h"
#include "game/model/OnlineGameMode.h"
#include "toolkit/widgets/Label.h"

#include <QQmlListProperty>

namespace UI {

/// The coin fields of a mode: what each costs to enter, the coins a player in it may hold, and a quick
/// start in the richest field the player's coins reach.
class ChooseFieldDialog : public Lumo::UIBehaviour {
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<Toolkit::Label> costText READ CostTexts REQUIRED)
    Q_PROPERTY(QQmlListProperty<Toolkit::Label> coinLimitText READ CoinLimitTexts REQUIRED)

public:
    static inline const QStringList UINames{"UI/AlphaBGBlock", "UI/ChooseFieldDialog"};

    /// The field of the current or last coin game, an index of the field tables; -1 for none, as after a
    /// game whose stake is no field's.
    static inline int CurField = 0;

    /// The coins a player of the field may hold: "3000~200000", or with no upper limit "20000 or more".
    static QString GetCoinLimitStr(int i);

    static void Show(Game::OnlineGameMode mode);
    void OnUIShowArgs(Game::OnlineGameMode mode);

    void OnFieldClick(int field);
    /// The field's index, as the field buttons pass it.
    Q_INVOKABLE void OnFieldClick(const QString& field);
    Q_INVOKABLE void OnQuickStartClick();
    /// Whether the player's coins are inside the current field's range; tells them when not.
    bool CheckCanEnter() const;

private:
    QQmlListProperty<Toolkit::Label> CostTexts() { return {this, &costText}; }
    QQmlListProperty<Toolkit::Label> CoinLimitTexts() { return {this, &coinLimitText}; }

    QList<Toolkit::Label*> costText;
    QList<Toolkit::Label*> coinLimitText;
    Game::OnlineGameMode _mode = Game::OnlineGameMode::Normal5;
};

} // namespace UI

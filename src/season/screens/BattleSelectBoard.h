#pragma once

#include "framework/ui/stack/UIBehaviour.h"
#include "framework/ui/stack/UIGroup.h"
#include "season/screens/BattleSeason.h"

#include <QPointer>
#include <QQmlListProperty>

namespace UI {

/// The ranked-battle screen: the season's number, and the ways into battle that features add to it.
class BattleSelectBoard : public Lumo::UIBehaviour {
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<UI::BattleSeason> seasons READ SeasonsList)
    Q_PROPERTY(QVariantList entries READ Entries CONSTANT)

public:
    /// Its group while it is open; null once it has closed.
    static inline QPointer<Lumo::UIGroup> Group;

    static void Show();
    /// Closes whatever stands above the ranked-battle screen, and opens it above the main menu when it is
    /// not open, as after a restart that went straight to a running season match.
    static void BackToBoard();

    void OnUIShow() override;
    void OnUIResume(bool fromCover) override;
    void OnUIClose() override;

    Q_INVOKABLE void OnEntryClick(const QString& name);

private:
    QQmlListProperty<BattleSeason> SeasonsList() { return {this, &Seasons}; }
    static QVariantList Entries();

    QList<BattleSeason*> Seasons;
};

} // namespace UI

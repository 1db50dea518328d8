#pragma once

#include "framework/ui/list/SimpleScroller.h"
#include "framework/ui/stack/UIBehaviour.h"
#include "framework/ui/stack/UIGroup.h"
#include "framework/ui/widgets/LoadingItem.h"
#include "framework/ui/widgets/TabBtn.h"
#include "online/screens/RankListItem.h"

#include <QPointer>
#include <QQmlListProperty>

namespace Tessel::RPC {
struct RPCResp;
}

namespace UI {

/// The server's leaderboards, one tab for each kind, with the player's own row above the list.
class RankDialog : public Lumo::UIBehaviour {
    Q_OBJECT
    Q_PROPERTY(SimpleScroller* scroll MEMBER scroll REQUIRED)
    Q_PROPERTY(UI::LoadingItem* loading MEMBER loading REQUIRED)
    /// Each tab's argument is the number of its kind.
    Q_PROPERTY(QQmlListProperty<QQuickItem> tabBtns READ TabBtns)
    Q_PROPERTY(UI::RankListItem* myRankListItem MEMBER myRankListItem REQUIRED)

public:
    /// What a leaderboard ranks by. The first three are the tabs here and travel as the request's "type";
    /// the season's and the puzzles' boards show their rows through the same cell.
    enum RankType { ChessPower = 1, Score = 2, Fans = 3, Season = 4, EndGame1 = 5, EndGame2 = 6 };

    /// Null while the dialog is closed.
    static inline QPointer<Lumo::UIGroup> Group;
    /// The kind whose figure the rows show. It outlives the dialog: the season's board sets it too.
    static inline int Type = ChessPower;

    static void Show();
    /// Shows a leaderboard's answer, {"me", "list"}: the player's row, the rows, or that there are none or
    /// that the request failed. A malformed answer is logged under `action` and leaves all as it was.
    static void ShowList(const Tessel::RPC::RPCResp& resp, const QString& action, LoadingItem& loading,
                         RankListItem& mine, SimpleScroller& list);

    void OnUIShow() override;
    void ToggleClickedCallback(bool isOn, const QString& index);
    void RefreshList();

private:
    QQmlListProperty<QQuickItem> TabBtns() { return {this, &tabBtns}; }

    SimpleScroller* scroll = nullptr;
    LoadingItem* loading = nullptr;
    QList<QQuickItem*> tabBtns;
    RankListItem* myRankListItem = nullptr;
};

} // namespace UI

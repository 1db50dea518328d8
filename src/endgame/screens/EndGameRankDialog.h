/*
 * Declares a dialog whose parts come from its QML template: the required properties fill the
 * pointers below, which are null until then and are used without a check. The static members are
 * shared by all instances, so `Type` outlasts a closed dialog.
 */
#pragma once

#include "endgame/screens/EndGameRankItems.h"
#include "framework/ui/list/SimpleScroller.h"
#include "framework/ui/stack/UIBehaviour.h"
#include "framework/ui/stack/UIGroup.h"
#include "framework/ui/widgets/LoadingItem.h"
#include "framework/ui/widgets/TabBtn.h"

#include <QPointer>
#include <QQmlComponent>

namespace UI {

/// The daily endgame's two rankings: days in a row cleared, with likes, and each recent day's quickest.
class EndGameRankDialog : public Lumo::UIBehaviour {
    Q_OBJECT
    Q_PROPERTY(SimpleScroller* scroll MEMBER scroll REQUIRED)
    Q_PROPERTY(UI::LoadingItem* loading MEMBER loading REQUIRED)
    Q_PROPERTY(UI::TabBtn* totalTab MEMBER totalTab REQUIRED)
    Q_PROPERTY(UI::TabBtn* timeTab MEMBER timeTab REQUIRED)
    Q_PROPERTY(UI::TotalRankItem* myRankListItem MEMBER myRankListItem REQUIRED)
    Q_PROPERTY(QQuickItem* bg MEMBER bg REQUIRED)
    Q_PROPERTY(QQuickItem* bg2 MEMBER bg2 REQUIRED)
    Q_PROPERTY(Toolkit::Label* titleLabel MEMBER titleLabel REQUIRED)
    Q_PROPERTY(QQuickItem* content MEMBER content REQUIRED)
    Q_PROPERTY(QQmlComponent* timeRankItem MEMBER timeRankItem REQUIRED)
    Q_PROPERTY(QQmlComponent* timeItem MEMBER timeItem REQUIRED)

public:
    // The tabs, by their arguments.
    static constexpr int TotalRank = 5;
    static constexpr int TimeRank = 6;

    // Set by `Show`. A `QPointer` turns null when its object is destroyed, so it can be tested to
    // see whether the dialog's group still exists.
    static inline QPointer<Lumo::UIGroup> Group;
    /// The tab shown last.
    static inline int Type = TotalRank;

    static void Show();

    void OnUIShow() override;
    void OnUIResume(bool fromCover) override;

    // `index` is the tab's argument as text, "5" or "6" for the constants above.
    void ToggleClickedCallback(bool isOn, const QString& index);
    void Switch(int type);
    void RefreshList();
    // Only adds items after those already there; `RefreshList` calls `ClearScroll` first.
    void InitTimeRank(const std::vector<GameClient::TimeRankInfo>& infos);
    void ClearScroll();
    /// Back to the puzzles.
    Q_INVOKABLE void GetMore();
    Q_INVOKABLE void OnCloseClick() { Close(); }

private:
    void InitItem(const GameClient::TimeRankInfo& day);

    SimpleScroller* scroll = nullptr;
    LoadingItem* loading = nullptr;
    TabBtn* totalTab = nullptr;
    TabBtn* timeTab = nullptr;
    // The player's own place, shown for the total ranking only.
    TotalRankItem* myRankListItem = nullptr;
    QQuickItem* bg = nullptr;
    QQuickItem* bg2 = nullptr;
    Toolkit::Label* titleLabel = nullptr;
    // Parent of the items made for the time ranking, and what `ClearScroll` empties.
    QQuickItem* content = nullptr;
    QQmlComponent* timeRankItem = nullptr;
    QQmlComponent* timeItem = nullptr;
};

} // namespace UI

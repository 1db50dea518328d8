#pragma once

#include "framework/json/Json.h"
#include "framework/ui/list/SimpleScroller.h"
#include "framework/ui/stack/UIBehaviour.h"
#include "framework/ui/stack/UIGroup.h"
#include "framework/ui/widgets/LoadingItem.h"
#include "framework/ui/widgets/TabBtn.h"

#include <QPointer>
#include <QQmlListProperty>

namespace UI {

/// The record book: the games posted to the wall, the desks playing now, the player's own games and
/// the games they collected, one tab each. Every tab is loaded from the server whenever it is chosen.
class BookBoard : public Lumo::SingleUiBehaviour<BookBoard> {
    Q_OBJECT
    Q_PROPERTY(SimpleScroller* landscapeScroll MEMBER LandscapeScroll REQUIRED)
    Q_PROPERTY(SimpleScroller* portraitScroll MEMBER PortraitScroll REQUIRED)
    Q_PROPERTY(UI::LoadingItem* loading MEMBER loading REQUIRED)
    Q_PROPERTY(QQmlListProperty<UI::TabBtn> tabBtns READ TabBtns REQUIRED)

public:
    enum Tab { Wall = 1, LiveDesks = 2, MyRecords = 3, Collected = 4 };

    /// Null while the record book is closed.
    static inline QPointer<Lumo::UIGroup> Group;

    static void Show();

    void OnUIShow() override;
    void OnUIResume(bool fromCover) override;
    void OnUIClose() override;

    void ToggleClickedCallback(bool isOn, const QString& index);
    Q_INVOKABLE void RefreshList();
    void RefreshWatchList();
    Q_INVOKABLE void OnRefleshClick() { RefreshList(); }

    /// The list that the orientation shows.
    SimpleScroller* List();

    SimpleScroller* LandscapeScroll = nullptr;
    SimpleScroller* PortraitScroll = nullptr;
    LoadingItem* loading = nullptr;
    QList<TabBtn*> tabBtns;
    /// The tab shown, 1 to 4; -1 before the first. The live desks are listed anew at every refresh: a
    /// list a moment old is already out of date.
    int curIndex = -1;

private:
    QQmlListProperty<TabBtn> TabBtns() { return {this, &tabBtns}; }
    /// Shows the rows of a reply, or the empty look with `emptyKey`.
    void ShowRows(const JToken& reply, const QString& emptyKey);
};

} // namespace UI

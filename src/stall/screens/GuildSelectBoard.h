#pragma once

#include "framework/ui/list/SimpleScroller.h"
#include "framework/ui/stack/UIBehaviour.h"
#include "framework/ui/stack/UIGroup.h"
#include "framework/ui/widgets/LoadingItem.h"
#include "framework/ui/widgets/TabBtn.h"
#include "stall/model/StallInfo.h"

namespace UI {

/// The way into the stalls: my stalls, the hot ones and my favourites, joining one by its number,
/// opening one, and deleting one of mine. It asks the server for the lists each time it opens.
class GuildSelectBoard : public Lumo::UIBehaviour {
    Q_OBJECT
    Q_PROPERTY(SimpleScroller* myStall MEMBER myStall REQUIRED)
    Q_PROPERTY(SimpleScroller* hotStall MEMBER hotStall REQUIRED)
    Q_PROPERTY(SimpleScroller* likeStall MEMBER likeStall REQUIRED)
    Q_PROPERTY(QQmlListProperty<UI::TabBtn> tags READ TagList REQUIRED)
    Q_PROPERTY(UI::LoadingItem* loading MEMBER loading REQUIRED)

public:
    /// The open screen; null while it is closed.
    static inline GuildSelectBoard* ins = nullptr;
    static inline QPointer<Lumo::UIGroup> Group;
    /// The edit mode of my stalls, in which their delete controls show.
    static inline bool isOn = false;

    static void Show();

    void OnUIShow() override;
    void OnUIClose() override;
    void OnUIResume(bool fromCover) override;

    /// Draws the list of the current tab.
    void Refresh();
    void OnTabClick(bool isOn, const QString& arg);
    Q_INVOKABLE void OnJoinClick();
    Q_INVOKABLE void OnCreateClick();
    Q_INVOKABLE void OnEditClick();

    /// 1 my stalls, 2 the hot ones, 3 my favourites.
    int index = 0;

private:
    QQmlListProperty<TabBtn> TagList() { return {this, &Tags}; }
    void ShowList(SimpleScroller* list, const std::vector<std::shared_ptr<GameClient::MyStallInfo>>& rows);

    SimpleScroller* myStall = nullptr;
    SimpleScroller* hotStall = nullptr;
    SimpleScroller* likeStall = nullptr;
    QList<TabBtn*> Tags;
    LoadingItem* loading = nullptr;
    /// Until the server's lists have come, the lists show that they are on their way.
    enum class Lists { Loading, Failed, Here } _lists = Lists::Loading;
};

} // namespace UI

#pragma once

#include "framework/ui/list/SimpleScroller.h"
#include "framework/ui/stack/UIBehaviour.h"
#include "framework/ui/widgets/LoadingItem.h"
#include "framework/ui/widgets/RedPoint.h"
#include "framework/ui/widgets/TabBtn.h"
#include "social/model/PlayerRow.h"

namespace UI {

/// The players one follows, and one's fans with how long ago each began. A badge counts the fans that
/// have come since the list of them was last seen. A board of its own, and the follow and fan pages of
/// the friend board, which picks the list itself.
class FollowBoard : public Lumo::UIBehaviour {
    Q_OBJECT
    Q_PROPERTY(UI::TabBtn* tabFollow MEMBER tabFollow)
    Q_PROPERTY(UI::TabBtn* tabFollower MEMBER tabFollower)
    Q_PROPERTY(UI::LoadingItem* loading MEMBER loading REQUIRED)
    Q_PROPERTY(UI::RedPoint* redPoint MEMBER redPoint REQUIRED)
    Q_PROPERTY(SimpleScroller* scroll MEMBER scroll REQUIRED)

public:
    /// 1 the players one follows, 2 one's fans. Every follow board and row shares it.
    static inline int type = 1;

    static void Show();

    void OnUIShow() override;
    void OnUIResume(bool fromCover) override;

    void OnFollowActive(bool isOn);
    void OnFollowerActive(bool isOn);
    /// Loads the list of `type`.
    void refresh();

    // What the rows do.
    void FollowBack(const GameClient::PlayerRow& row);

    /// The server's time of the newest fan that the fan list showed, which new fans are counted from.
    static qint64 LastFanTime();

private:
    void CountNewFans();

    TabBtn* tabFollow = nullptr;
    TabBtn* tabFollower = nullptr;
    LoadingItem* loading = nullptr;
    RedPoint* redPoint = nullptr;
    SimpleScroller* scroll = nullptr;
    /// A list asked for before the latest is dropped.
    Toolkit::Lifetime _listReply{this};
};

} // namespace UI

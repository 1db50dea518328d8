#pragma once

#include "framework/ui/list/SimpleScroller.h"
#include "framework/ui/stack/UIBehaviour.h"
#include "framework/ui/widgets/LoadingItem.h"
#include "online/screens/RankListItem.h"

namespace UI {

/// The season's ranking: the first fifty by season score, and the player's own row above them.
class SeasonRankDialog : public Lumo::UIBehaviour {
    Q_OBJECT
    Q_PROPERTY(SimpleScroller* scroll MEMBER scroll REQUIRED)
    Q_PROPERTY(UI::LoadingItem* loading MEMBER loading REQUIRED)
    Q_PROPERTY(UI::RankListItem* myRankListItem MEMBER myRankListItem REQUIRED)

public:
    static void Show();

    void OnUIShow() override;
    void RefreshList();

private:
    SimpleScroller* scroll = nullptr;
    LoadingItem* loading = nullptr;
    RankListItem* myRankListItem = nullptr;
};

} // namespace UI

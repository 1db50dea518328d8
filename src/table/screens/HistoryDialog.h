#pragma once

#include "framework/json/Json.h"
#include "framework/ui/list/SimpleScroller.h"
#include "framework/ui/stack/UIBehaviour.h"
#include "framework/ui/widgets/LoadingItem.h"
#include "social/model/FullPlayerInfo.h"
#include "toolkit/widgets/Label.h"

namespace UI {

/// Another player's latest games, each of which opens as a replay.
class HistoryDialog : public Lumo::UIBehaviour {
    Q_OBJECT
    Q_PROPERTY(SimpleScroller* scroll MEMBER scroll REQUIRED)
    Q_PROPERTY(Toolkit::Label* titleText MEMBER titleText REQUIRED)
    Q_PROPERTY(UI::LoadingItem* loading MEMBER loading REQUIRED)

public:
    /// Asks for the player's games and opens once they have come.
    static void Show(const GameClient::FullPlayerInfo& player);
    void OnUIShowArgs(const GameClient::FullPlayerInfo& player);

    /// The rows of the last fetch.
    static inline JArray data;

private:
    SimpleScroller* scroll = nullptr;
    Toolkit::Label* titleText = nullptr;
    LoadingItem* loading = nullptr;
};

} // namespace UI

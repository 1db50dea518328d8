/*
 * Declares a search over a fixed set of desks, passed in by the caller and not fetched again.
 */
#pragma once

#include "framework/ui/list/SimpleScroller.h"
#include "framework/ui/stack/UIBehaviour.h"
#include "framework/ui/widgets/LoadingItem.h"
#include "stall/model/StallDeskInfo.h"
#include "toolkit/widgets/InputField.h"

namespace UI {

/// Finds a desk of the stall by its number, written exactly.
class StallSearchBoard : public Lumo::UIBehaviour {
    Q_OBJECT
    Q_PROPERTY(Toolkit::InputField* search MEMBER search REQUIRED)
    Q_PROPERTY(SimpleScroller* stallListItem MEMBER stallListItem REQUIRED)
    Q_PROPERTY(UI::LoadingItem* loading MEMBER loading REQUIRED)

public:
    using Desks = std::vector<std::shared_ptr<GameClient::StallDeskInfo>>;

    static void show(Desks info);

    void OnUIShowArgs(Desks info);
    Q_INVOKABLE void OnSearchClick();

    // The desks as they were at opening; one created later is not found until the board is shown
    // again.
    Desks Infos;
    // Empty or a single desk, because the search stops at its first match.
    Desks ShowInfos;

private:
    void ShowResult(bool searched);

    Toolkit::InputField* search = nullptr;
    SimpleScroller* stallListItem = nullptr;
    LoadingItem* loading = nullptr;
};

} // namespace UI

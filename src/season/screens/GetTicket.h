#pragma once

#include "framework/ui/stack/UIBehaviour.h"
#include "toolkit/Callback.h"
#include "toolkit/widgets/Label.h"

namespace UI {

/// Buys a full set of season tickets, for coins that the server takes.
class GetTicket : public Lumo::UIBehaviour {
    Q_OBJECT
    Q_PROPERTY(Toolkit::Label* ticketCost MEMBER ticketCost REQUIRED)
    Q_PROPERTY(Toolkit::Label* ticketCount MEMBER ticketCount REQUIRED)

public:
    /// `onDone` runs after a purchase.
    static void Show(Toolkit::Callback<> onDone);

    void OnUIShowArgs(Toolkit::Callback<> onDone);
    Q_INVOKABLE void OnBuyClick();

private:
    Toolkit::Label* ticketCost = nullptr;
    Toolkit::Label* ticketCount = nullptr;
    Toolkit::Callback<> _onDone;
};

} // namespace UI

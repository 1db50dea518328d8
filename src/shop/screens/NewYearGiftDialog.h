#pragma once

#include "framework/ui/stack/UIBehaviour.h"
#include "shop/model/IAPProduct.h"
#include "toolkit/widgets/Label.h"

namespace UI {

/// The new-year gift box, sold once to each player: what it holds and its price.
class NewYearGiftDialog : public Lumo::UIBehaviour {
    Q_OBJECT
    Q_PROPERTY(Toolkit::Label* coinLabel MEMBER coinLabel REQUIRED)
    Q_PROPERTY(Toolkit::Label* prizeLabel MEMBER prizeLabel REQUIRED)

public:
    static inline const QStringList UINames{"UI/AlphaBG", "UI/NewYearGiftDialog"};

    static void Show();

    void OnUIShow() override;
    Q_INVOKABLE void OnGetClick();

private:
    Toolkit::Label* coinLabel = nullptr;
    Toolkit::Label* prizeLabel = nullptr;
    GameClient::IAPProductPtr newYearBoxIAP;
};

} // namespace UI

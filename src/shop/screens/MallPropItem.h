/*
 * Declares the list cell for one prop, whose widgets QML has to supply, as Fill uses them without
 * a null check.
 */
#pragma once

#include "framework/ui/list/SimpleCellView.h"
#include "shop/model/ShopItemData.h"
#include "toolkit/widgets/Image.h"
#include "toolkit/widgets/Label.h"

namespace UI {

/// A prop of the mall, with its price.
class MallPropItem : public CellOf<const GameClient::ShopItemData*> {
    Q_OBJECT
    Q_PROPERTY(Toolkit::Label* labAmount MEMBER labAmount REQUIRED)
    Q_PROPERTY(Toolkit::Label* labTitle MEMBER labTitle REQUIRED)
    Q_PROPERTY(Toolkit::Label* labCurrencyAmount MEMBER labCurrencyAmount REQUIRED)
    Q_PROPERTY(Toolkit::Image* sprIcon MEMBER sprIcon REQUIRED)
    Q_PROPERTY(Toolkit::Image* sprCurrencyIcon MEMBER sprCurrencyIcon REQUIRED)

public:
    // Does nothing while the cell has no row or the row has no item.
    Q_INVOKABLE void OnBuyClick();

private:
    // A null row returns early and leaves the widgets as they were.
    void Fill(const GameClient::ShopItemData* const& row) override;

    Toolkit::Label* labAmount = nullptr;
    Toolkit::Label* labTitle = nullptr;
    Toolkit::Label* labCurrencyAmount = nullptr;
    Toolkit::Image* sprIcon = nullptr;
    Toolkit::Image* sprCurrencyIcon = nullptr;
};

} // namespace UI

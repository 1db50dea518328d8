/*
 * Declares the bamboo store's board and the cell that draws and sells one pack. The board owns the
 * fetching of the list and the amount label; a cell owns the steps of buying and asks the open
 * board to refresh afterwards. The widgets come from the layout through the properties.
 */
#pragma once

#include "framework/ui/list/SimpleCellView.h"
#include "framework/ui/list/SimpleScroller.h"
#include "framework/ui/stack/UIBehaviour.h"
#include "framework/ui/widgets/LoadingItem.h"
#include "shop/model/IAPProduct.h"
#include "toolkit/widgets/Image.h"
#include "toolkit/widgets/Label.h"

namespace UI {

/// The bamboo store: the packs sold for money, the player's bamboo, and bamboo for a video.
class StoreBoard : public Lumo::SingleUiBehaviour<StoreBoard> {
    Q_OBJECT
    Q_PROPERTY(SimpleScroller* scroller MEMBER scroller REQUIRED)
    Q_PROPERTY(UI::LoadingItem* loading MEMBER loading REQUIRED)
    Q_PROPERTY(Toolkit::Label* bambooCountText MEMBER bambooCountText REQUIRED)
    Q_PROPERTY(Toolkit::Label* awardBambooText MEMBER awardBambooText)

public:
    static void Show();

    void OnUIShow() override;
    /// Lists the packs anew.
    void Refresh();
    /// The video button.
    Q_INVOKABLE void OnAddCoinClick();

private:
    // Runs at each change of the bamboo amount, and animates the label only if the number shown
    // differs.
    void OnBambooChanged();

    SimpleScroller* scroller = nullptr;
    LoadingItem* loading = nullptr;
    Toolkit::Label* bambooCountText = nullptr;
    // Null when the layout has no such label; the other pointers are required properties.
    Toolkit::Label* awardBambooText = nullptr;
};

/// A pack of the bamboo store.
class StoreListItem : public CellOf<GameClient::IAPProductPtr> {
    Q_OBJECT
    Q_PROPERTY(Toolkit::Label* goodsName MEMBER goodsName REQUIRED)
    Q_PROPERTY(Toolkit::Label* goodsDes MEMBER goodsDes REQUIRED)
    Q_PROPERTY(Toolkit::Image* goodsSprite MEMBER goodsSprite REQUIRED)
    Q_PROPERTY(Toolkit::Label* goodsMoney MEMBER goodsMoney REQUIRED)
    Q_PROPERTY(QQuickItem* firstPayObj MEMBER firstPayObj REQUIRED)
    Q_PROPERTY(Toolkit::Label* flagText MEMBER flagText REQUIRED)

public:
    /// The pack's button.
    Q_INVOKABLE void DoClick();

private:
    // A null pack leaves the cell as it was.
    void Fill(const GameClient::IAPProductPtr& pack) override;
    // Buys without further questions, so DoClick must have made its checks first.
    void StartPay();

    Toolkit::Label* goodsName = nullptr;
    Toolkit::Label* goodsDes = nullptr;
    Toolkit::Image* goodsSprite = nullptr;
    Toolkit::Label* goodsMoney = nullptr;
    QQuickItem* firstPayObj = nullptr;
    // The text of the first-pay mark, set even while `firstPayObj` is hidden.
    Toolkit::Label* flagText = nullptr;
};

} // namespace UI

#pragma once

#include "framework/ui/list/SimpleCellView.h"
#include "shop/model/IAPProduct.h"
#include "shop/model/ShopItemData.h"
#include "toolkit/widgets/Image.h"
#include "toolkit/widgets/Label.h"

#include <variant>

namespace UI {

/// A row of the pay page: an offer of the catalogue, or a bamboo pack sold for money.
using PayRow = std::variant<const GameClient::ShopItemData*, GameClient::IAPProductPtr>;

/// A cell of the pay page: coins or bamboo, for a price, for money or for nothing now and then.
class MallPayItem : public CellOf<PayRow> {
    Q_OBJECT
    Q_PROPERTY(Toolkit::Label* labAmount MEMBER labAmount REQUIRED)
    Q_PROPERTY(Toolkit::Label* labTitle MEMBER labTitle REQUIRED)
    Q_PROPERTY(Toolkit::Label* labCurrencyAmount MEMBER labCurrencyAmount REQUIRED)
    Q_PROPERTY(Toolkit::Label* labOrderAmount MEMBER labOrderAmount REQUIRED)
    Q_PROPERTY(Toolkit::Label* labFirstPayAmount MEMBER labFirstPayAmount REQUIRED)
    Q_PROPERTY(Toolkit::Label* labFreeAdDownTime MEMBER labFreeAdDownTime REQUIRED)
    Q_PROPERTY(QQuickItem* objFirstPay MEMBER objFirstPay REQUIRED)
    Q_PROPERTY(QQuickItem* objPay MEMBER objPay REQUIRED)
    Q_PROPERTY(QQuickItem* objFreePay MEMBER objFreePay REQUIRED)
    Q_PROPERTY(QQuickItem* objPropText MEMBER objPropText REQUIRED)
    Q_PROPERTY(QQuickItem* objOrderText MEMBER objOrderText REQUIRED)
    Q_PROPERTY(QQuickItem* objAdIcon MEMBER objAdIcon REQUIRED)
    Q_PROPERTY(Toolkit::Image* sprIcon MEMBER sprIcon REQUIRED)
    Q_PROPERTY(Toolkit::Image* sprCurrencyIcon MEMBER sprCurrencyIcon REQUIRED)

public:
    enum class PayEnum { Coin = 0, Bamboo = 1 };

    Q_INVOKABLE void OnFreeClick();
    Q_INVOKABLE void OnBuyClick();

private:
    void Fill(const PayRow& row) override;
    void FillRow(const GameClient::ShopItemData& row);
    void FillPack(const GameClient::IAPProductPtr& pack);
    /// The free offer's wait, or that it can be had.
    void ShowWait();
    void Claimed();

    const GameClient::ShopItemData* _offer = nullptr;
    GameClient::IAPProductPtr _bambooInfo;
    PayEnum payType = PayEnum::Coin;

    Toolkit::Label* labAmount = nullptr;
    Toolkit::Label* labTitle = nullptr;
    Toolkit::Label* labCurrencyAmount = nullptr;
    Toolkit::Label* labOrderAmount = nullptr;
    Toolkit::Label* labFirstPayAmount = nullptr;
    Toolkit::Label* labFreeAdDownTime = nullptr;
    QQuickItem* objFirstPay = nullptr;
    QQuickItem* objPay = nullptr;
    QQuickItem* objFreePay = nullptr;
    QQuickItem* objPropText = nullptr;
    QQuickItem* objOrderText = nullptr;
    QQuickItem* objAdIcon = nullptr;
    Toolkit::Image* sprIcon = nullptr;
    Toolkit::Image* sprCurrencyIcon = nullptr;
    /// The free offer's countdown is running.
    bool runUpdate = false;
};

} // namespace UI

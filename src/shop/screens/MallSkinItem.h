#pragma once

#include "framework/ui/list/SimpleCellView.h"
#include "shop/model/ShopItemData.h"
#include "social/model/SkinType.h"
#include "toolkit/widgets/Image.h"
#include "toolkit/widgets/Label.h"

namespace GameClient {
class ItemInfo;
}

namespace UI {

/// A skin of the mall: its picture, and its price or whether it is in use.
class MallSkinItem : public CellOf<const GameClient::ShopItemData*> {
    Q_OBJECT
    Q_PROPERTY(Toolkit::Label* labunlockTitle MEMBER labunlockTitle REQUIRED)
    Q_PROPERTY(Toolkit::Label* lablockTitle MEMBER lablockTitle REQUIRED)
    Q_PROPERTY(Toolkit::Image* icon MEMBER icon REQUIRED)
    Q_PROPERTY(Toolkit::Image* iconLock MEMBER iconLock REQUIRED)
    Q_PROPERTY(Toolkit::Image* boardIcon MEMBER boardIcon REQUIRED)
    Q_PROPERTY(Toolkit::Image* boardIconLock MEMBER boardIconLock REQUIRED)
    Q_PROPERTY(Toolkit::Label* labCurrencyAmount MEMBER labCurrencyAmount REQUIRED)
    Q_PROPERTY(Toolkit::Label* labUse MEMBER labUse REQUIRED)
    Q_PROPERTY(Toolkit::Image* sprCurrency MEMBER sprCurrency REQUIRED)
    Q_PROPERTY(QQuickItem* objLockSession MEMBER objLockSession REQUIRED)
    Q_PROPERTY(QQuickItem* objLockVip MEMBER objLockVip REQUIRED)
    Q_PROPERTY(QQuickItem* objSelect MEMBER objSelect REQUIRED)
    Q_PROPERTY(QQuickItem* objTitle MEMBER objTitle REQUIRED)
    Q_PROPERTY(QQuickItem* objTitleUnlock MEMBER objTitleUnlock REQUIRED)
    Q_PROPERTY(QQuickItem* unlockObj MEMBER unlockObj REQUIRED)
    Q_PROPERTY(QQuickItem* lockObj MEMBER lockObj REQUIRED)
    Q_PROPERTY(QQuickItem* goCurrency MEMBER goCurrency REQUIRED)
    /// The button that puts the skin on; grey for one that is won, not bought.
    Q_PROPERTY(QQuickItem* goOwn MEMBER goOwn REQUIRED)

public:
    /// Puts a skin's picture on `icon`, or a board's on `boardIcon`, and gives the skin's kind.
    static GameClient::SkinType SetSkinIcon(Toolkit::Image* icon, Toolkit::Image* boardIcon,
                                            const GameClient::ItemData& data);

    Q_INVOKABLE void OnBuyClick();
    Q_INVOKABLE void OnUseClick();
    Q_INVOKABLE void OnClick();
    Q_INVOKABLE void OnShowSkinClick();

private:
    void Fill(const GameClient::ShopItemData* const& row) override;
    bool IsCurrent() const;
    /// Priced in the VIP or the season's currency, which is won, not spent.
    bool IsWon() const;

    GameClient::SkinType SkinType = GameClient::SkinType::None;
    GameClient::ItemInfo* Info = nullptr;
    bool isOwn = false;

    Toolkit::Label* labunlockTitle = nullptr;
    Toolkit::Label* lablockTitle = nullptr;
    Toolkit::Image* icon = nullptr;
    Toolkit::Image* iconLock = nullptr;
    Toolkit::Image* boardIcon = nullptr;
    Toolkit::Image* boardIconLock = nullptr;
    Toolkit::Label* labCurrencyAmount = nullptr;
    Toolkit::Label* labUse = nullptr;
    Toolkit::Image* sprCurrency = nullptr;
    QQuickItem* objLockSession = nullptr;
    QQuickItem* objLockVip = nullptr;
    QQuickItem* objSelect = nullptr;
    QQuickItem* objTitle = nullptr;
    QQuickItem* objTitleUnlock = nullptr;
    QQuickItem* unlockObj = nullptr;
    QQuickItem* lockObj = nullptr;
    QQuickItem* goCurrency = nullptr;
    QQuickItem* goOwn = nullptr;
};

} // namespace UI

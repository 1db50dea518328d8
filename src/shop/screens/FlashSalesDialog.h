#pragma once

#include "framework/ui/stack/UIBehaviour.h"
#include "shop/model/IAPProduct.h"
#include "toolkit/widgets/Image.h"
#include "toolkit/widgets/Label.h"

#include <QQmlListProperty>

namespace UI {

/// A skin of a flash sale, with its price in the mall.
class FlashSalesItem : public Toolkit::Node {
    Q_OBJECT
    Q_PROPERTY(Toolkit::Image* sprBlackGround MEMBER sprBlackGround REQUIRED)
    Q_PROPERTY(Toolkit::Image* sprPiece MEMBER sprPiece REQUIRED)
    Q_PROPERTY(Toolkit::Image* rawChessBroad MEMBER rawChessBroad REQUIRED)
    Q_PROPERTY(Toolkit::Image* sprCost MEMBER sprCost REQUIRED)
    Q_PROPERTY(Toolkit::Label* labTitle MEMBER labTitle REQUIRED)
    Q_PROPERTY(Toolkit::Label* labBlackGround MEMBER labBlackGround REQUIRED)
    Q_PROPERTY(Toolkit::Label* labAmount MEMBER labAmount REQUIRED)
    Q_PROPERTY(QQuickItem* objTitle MEMBER objTitle REQUIRED)

public:
    void InitData(const GameClient::ItemInfo& info);

private:
    void SetSkinIcon(const GameClient::ItemData& data);

    Toolkit::Image* sprBlackGround = nullptr;
    Toolkit::Image* sprPiece = nullptr;
    Toolkit::Image* rawChessBroad = nullptr;
    Toolkit::Image* sprCost = nullptr;
    Toolkit::Label* labTitle = nullptr;
    Toolkit::Label* labBlackGround = nullptr;
    Toolkit::Label* labAmount = nullptr;
    QQuickItem* objTitle = nullptr;
};

/// The skins that the server offers the player now and then, for money or for a few videos.
class FlashSalesDialog : public Lumo::UIBehaviour {
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<UI::FlashSalesItem> items READ ItemList REQUIRED)
    Q_PROPERTY(Toolkit::Label* labWatchAd MEMBER labWatchAd REQUIRED)
    Q_PROPERTY(Toolkit::Label* labPrice MEMBER labPrice REQUIRED)
    Q_PROPERTY(QQuickItem* goAd MEMBER goAd REQUIRED)
    Q_PROPERTY(QQuickItem* goBuy MEMBER goBuy REQUIRED)

public:
    static inline const QStringList UINames{"UI/AlphaBG", "UI/FlashSalesDialog"};

    /// Only while an offer with skins waits.
    static void Show();

    void OnUIShow() override;
    void OnUIClose() override;
    Q_INVOKABLE void OnAdClick();
    Q_INVOKABLE void OnBuyClick();

private:
    QQmlListProperty<FlashSalesItem> ItemList() { return {this, &Items}; }
    void SetData();

    QList<FlashSalesItem*> Items;
    Toolkit::Label* labWatchAd = nullptr;
    Toolkit::Label* labPrice = nullptr;
    QQuickItem* goAd = nullptr;
    QQuickItem* goBuy = nullptr;
    GameClient::IAPProductPtr FlashSalesIAP;
    /// The offer was taken: closing tells the server nothing more.
    bool _taken = false;
};

} // namespace UI

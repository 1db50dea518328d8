#pragma once

#include "framework/ui/list/SimpleCellView.h"
#include "framework/ui/list/SimpleScroller.h"
#include "framework/ui/stack/UIBehaviour.h"
#include "framework/ui/widgets/LoadingItem.h"
#include "framework/ui/widgets/TabBtn.h"
#include "shop/model/IAPProduct.h"
#include "shop/model/ShopOffers.h"
#include "toolkit/widgets/Image.h"
#include "toolkit/widgets/Label.h"

#include <QQmlListProperty>

namespace UI {

/// The older shop, which events open on one of its tabs: bamboo packs, coins, skins and props. Coins and
/// props are the offers of its own lists, bought from the game server at the server's prices.
class ShopBoard : public Lumo::SingleUiBehaviour<ShopBoard> {
    Q_OBJECT
    /// By index: bamboo, coins, skins, props; their arguments are "1" to "4".
    Q_PROPERTY(QQmlListProperty<UI::TabBtn> tabBtn READ TabList REQUIRED)
    /// The skin tab's kinds; their arguments are the kinds' numbers.
    Q_PROPERTY(QQmlListProperty<UI::TabBtn> skinTabBtn READ SkinTabList REQUIRED)
    Q_PROPERTY(SimpleScroller* bambooScroller MEMBER bambooScroller REQUIRED)
    Q_PROPERTY(SimpleScroller* coinScroller MEMBER coinScroller REQUIRED)
    Q_PROPERTY(SimpleScroller* skinScroller MEMBER skinScroller REQUIRED)
    Q_PROPERTY(SimpleScroller* propScroller MEMBER propScroller REQUIRED)
    Q_PROPERTY(UI::LoadingItem* loading MEMBER loading REQUIRED)

public:
    /// `toIndex` comes from an event's data: a number that names no tab opens the first.
    static void Show(int toIndex);

    void OnUIShowArgs(int toIndex);
    void OnUIResume(bool fromCover) override;
    void SwitchTab(int toIndex);
    void LoadBambooInfo(bool showLoading);
    /// Draws the skins anew, after a purchase or a change of skin.
    void RefreshSkins() { skinScroller->Refresh(); }

private:
    QQmlListProperty<TabBtn> TabList() { return {this, &tabBtn}; }
    QQmlListProperty<TabBtn> SkinTabList() { return {this, &skinTabBtn}; }
    void OnTabClick(bool isOn, const QString& arg);
    void OnSkinTabClick(bool isOn, const QString& arg);
    void LoadCoinData();
    void LoadPropData();
    void ShowList(SimpleScroller* list);

    QList<TabBtn*> tabBtn;
    QList<TabBtn*> skinTabBtn;
    SimpleScroller* bambooScroller = nullptr;
    SimpleScroller* coinScroller = nullptr;
    SimpleScroller* skinScroller = nullptr;
    SimpleScroller* propScroller = nullptr;
    LoadingItem* loading = nullptr;
    std::optional<std::vector<std::optional<Info::ShopCoinData>>> _coinData;
    std::optional<std::vector<std::optional<Info::ShopPropData>>> _propData;
};

/// A bamboo pack of the older shop: for money, or a free one for a video where nothing is sold.
class ShopBambooItem : public CellOf<GameClient::IAPProductPtr> {
    Q_OBJECT
    Q_PROPERTY(Toolkit::Image* bambooIcon MEMBER bambooIcon REQUIRED)
    Q_PROPERTY(QQuickItem* freeBtn MEMBER freeBtn REQUIRED)
    Q_PROPERTY(QQuickItem* buyBtn MEMBER buyBtn REQUIRED)
    Q_PROPERTY(Toolkit::Label* countText MEMBER countText REQUIRED)
    Q_PROPERTY(Toolkit::Label* costText MEMBER costText REQUIRED)
    Q_PROPERTY(QQuickItem* firstPayObj MEMBER firstPayObj REQUIRED)

public:
    Q_INVOKABLE void OnAdClick();
    Q_INVOKABLE void OnBuyClick();

private:
    void Fill(const GameClient::IAPProductPtr& pack) override;

    Toolkit::Image* bambooIcon = nullptr;
    QQuickItem* freeBtn = nullptr;
    QQuickItem* buyBtn = nullptr;
    Toolkit::Label* countText = nullptr;
    Toolkit::Label* costText = nullptr;
    QQuickItem* firstPayObj = nullptr;
};

/// Coins of the older shop, for bamboo or for a video.
class ShopCoinItem : public CellOf<std::optional<Info::ShopCoinData>> {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* freeBtn MEMBER freeBtn REQUIRED)
    Q_PROPERTY(QQuickItem* buyBtn MEMBER buyBtn REQUIRED)
    Q_PROPERTY(Toolkit::Label* countText MEMBER countText REQUIRED)
    Q_PROPERTY(Toolkit::Label* costText MEMBER costText REQUIRED)

public:
    Q_INVOKABLE void OnAdClick();
    Q_INVOKABLE void OnBuyClick();

private:
    void Fill(const std::optional<Info::ShopCoinData>& offer) override;

    QQuickItem* freeBtn = nullptr;
    QQuickItem* buyBtn = nullptr;
    Toolkit::Label* countText = nullptr;
    Toolkit::Label* costText = nullptr;
};

/// Cards of the older shop, or the removal of adverts, which opens its own dialog.
class ShopPropItem : public CellOf<std::optional<Info::ShopPropData>> {
    Q_OBJECT
    Q_PROPERTY(Toolkit::Image* propIcon MEMBER propIcon REQUIRED)
    Q_PROPERTY(Toolkit::Label* countText MEMBER countText REQUIRED)
    Q_PROPERTY(Toolkit::Image* costIcon MEMBER costIcon REQUIRED)
    Q_PROPERTY(Toolkit::Label* costText MEMBER costText REQUIRED)

public:
    Q_INVOKABLE void OnBuyClick();

private:
    void Fill(const std::optional<Info::ShopPropData>& offer) override;

    Toolkit::Image* propIcon = nullptr;
    Toolkit::Label* countText = nullptr;
    Toolkit::Image* costIcon = nullptr;
    Toolkit::Label* costText = nullptr;
};

} // namespace UI

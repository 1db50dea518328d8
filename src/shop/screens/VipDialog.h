/*
 * Declares the VIP dialog, whose one buy button pays, claims or plays a video, depending on the
 * configuration and the player's progress.
 */
#pragma once

#include "framework/ui/stack/UIBehaviour.h"
#include "shop/model/IAPProduct.h"
#include "toolkit/widgets/Label.h"

namespace UI {

/// VIP: bought where purchases are on, else earned with videos and claimed.
class VipDialog : public Lumo::UIBehaviour {
    Q_OBJECT
    Q_PROPERTY(Toolkit::Label* labVipDesc MEMBER labVipDesc REQUIRED)
    Q_PROPERTY(Toolkit::Label* labTitle MEMBER labTitle REQUIRED)
    Q_PROPERTY(Toolkit::Label* labPrice MEMBER labPrice REQUIRED)
    Q_PROPERTY(QQuickItem* goAd MEMBER goAd REQUIRED)
    Q_PROPERTY(QQuickItem* goNormal MEMBER goNormal REQUIRED)
    Q_PROPERTY(QQuickItem* goVip MEMBER goVip REQUIRED)

public:
    // Opened together by Show, the background named before the dialog.
    static inline const QStringList UINames{"UI/AlphaBG", "UI/VipDialog"};

    static void Show();

    void OnUIShow() override;
    void OnUIClose() override;
    Q_INVOKABLE void OnBuyClick();
    Q_INVOKABLE void OnSkinViewClick();

private:
    void ShowDesc();

    Toolkit::Label* labVipDesc = nullptr;
    Toolkit::Label* labTitle = nullptr;
    Toolkit::Label* labPrice = nullptr;
    QQuickItem* goAd = nullptr;
    QQuickItem* goNormal = nullptr;
    QQuickItem* goVip = nullptr;
    // Set in OnUIShow only with purchases on. While it is null, a buy click in that mode does
    // nothing.
    GameClient::IAPProductPtr vipIAP;
    // Refilled at each showing, and empty when neither source has data.
    std::vector<GameClient::ItemInfo> rewards;
};

} // namespace UI

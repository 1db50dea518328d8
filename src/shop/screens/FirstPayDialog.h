/*
 * Declares the dialog for the one-time pack, whose widgets are supplied by QML through required
 * properties. Callers go through the static `Show`, which decides whether to open it; `OnUIShow`
 * then fills `firstPay` and `Rewards`, and the later steps read them.
 */
#pragma once

#include "framework/ui/stack/UIBehaviour.h"
#include "shop/model/IAPProduct.h"
#include "shop/screens/CommonItemIcon.h"

#include <QQmlListProperty>

namespace UI {

/// The one-time pack: bought for money where purchases are on, else taken for one video.
class FirstPayDialog : public Lumo::UIBehaviour {
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<UI::CommonItemIcon> icons READ IconList REQUIRED)
    Q_PROPERTY(QQuickItem* objTitle MEMBER objTitle REQUIRED)
    Q_PROPERTY(QQuickItem* objAd MEMBER objAd REQUIRED)
    Q_PROPERTY(QQuickItem* objNormal MEMBER objNormal REQUIRED)
    Q_PROPERTY(Toolkit::Label* labTitle MEMBER labTitle REQUIRED)
    Q_PROPERTY(Toolkit::Label* labPrice MEMBER labPrice REQUIRED)

public:
    static inline const QStringList UINames{"UI/AlphaBG", "UI/FirstPayDialog"};

    /// Whether the main menu offers the pack now.
    static bool CanShow();
    static void Show();

    void OnUIShow() override;
    void OnUIClose() override;
    Q_INVOKABLE void OnBuyClick();

private:
    // Hands QML the list itself, so the icons declared there are appended straight to `icons`.
    QQmlListProperty<CommonItemIcon> IconList() { return {this, &icons}; }
    void SetData();
    // The common end of a purchase and a claim; call it only after success, as it withdraws the
    // offer.
    void Taken(const QString& titleKey);

    // The position decides the reward: icon 0 shows `Rewards[0]`.
    QList<CommonItemIcon*> icons;
    QQuickItem* objTitle = nullptr;
    QQuickItem* objAd = nullptr;
    QQuickItem* objNormal = nullptr;
    Toolkit::Label* labTitle = nullptr;
    Toolkit::Label* labPrice = nullptr;
    // Set on opening where purchases are on. If null there, `OnBuyClick` does nothing.
    GameClient::IAPProductPtr firstPay;
    std::vector<GameClient::ItemInfo> Rewards;
};

} // namespace UI

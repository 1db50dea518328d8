#pragma once

#include "framework/ui/stack/UIBehaviour.h"
#include "shop/model/IAPProduct.h"
#include "toolkit/widgets/Label.h"

namespace UI {

/// Time without adverts, for money: its price, the days left, buy and restore.
class RemoveAdsDialog : public Lumo::UIBehaviour {
    Q_OBJECT
    Q_PROPERTY(Toolkit::Label* priceLabel MEMBER priceLabel REQUIRED)
    Q_PROPERTY(Toolkit::Label* remainLabel MEMBER remainLabel REQUIRED)
    Q_PROPERTY(QQuickItem* btnRemoveAds MEMBER btnRemoveAds REQUIRED)

public:
    static inline const QStringList UINames{"UI/AlphaBG", "UI/RemoveAdsDialog"};

    static void Show();
    /// "Days left: 1.5".
    static QString TransSenToDay(qint64 seconds);

    void OnUIShow() override;
    Q_INVOKABLE void OnConfirmClick();
    Q_INVOKABLE void OnCancelClick() { Close(); }
    /// Asks the server for what it holds: the store's word alone grants nothing.
    Q_INVOKABLE void OnRestoreClick();

private:
    void ShowRemain();

    Toolkit::Label* priceLabel = nullptr;
    Toolkit::Label* remainLabel = nullptr;
    QQuickItem* btnRemoveAds = nullptr;
    GameClient::IAPProductPtr removeIapProduct;
};

} // namespace UI

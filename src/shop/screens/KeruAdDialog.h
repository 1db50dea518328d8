#pragma once

#include "framework/ui/stack/UIBehaviour.h"
#include "shop/model/KeruAds.h"
#include "toolkit/widgets/Image.h"

namespace UI {

/// A house advert on TV: its picture, the QR code to scan with a phone, and the button that claims its
/// reward. The way back shows after a few seconds.
class KeruAdDialog : public Lumo::UIBehaviour {
    Q_OBJECT
    Q_PROPERTY(Toolkit::Image* img MEMBER img REQUIRED)
    Q_PROPERTY(Toolkit::Image* qrCode MEMBER QRCode REQUIRED)
    Q_PROPERTY(QQuickItem* btnBack MEMBER btnBack REQUIRED)
    Q_PROPERTY(QQuickItem* goInstall MEMBER goInstall REQUIRED)
    Q_PROPERTY(QQuickItem* goView MEMBER goView REQUIRED)

public:
    static inline const QStringList UINames{"UI/AlphaBGBlock", "UI/KeruAdDialog"};

    /// Opens nothing before an advert has come. `onReward` gets whether the reward was given.
    static void Show(Toolkit::Callback<bool> onReward = {});
    void OnUIShowArgs(const Toolkit::Callback<bool>& reward);
    void OnUIClose() override;

    Q_INVOKABLE void GetReward();
    Q_INVOKABLE void OnCloseClick();

private:
    void ShowBackBtn();

    Toolkit::Image* img = nullptr;
    Toolkit::Image* QRCode = nullptr;
    QQuickItem* btnBack = nullptr;
    QQuickItem* goInstall = nullptr;
    QQuickItem* goView = nullptr;
    std::shared_ptr<GameClient::KeruAdInfo> info;
    Toolkit::Callback<bool> onReward;
};

} // namespace UI

#pragma once

#include "framework/ui/stack/UIBehaviour.h"
#include "game/model/OnlineGameMode.h"
#include "toolkit/widgets/Label.h"

namespace UI {

/// Too few coins for the chosen field: a video that gives coins, or the cheapest field instead.
class CoinNotEnoughDialog : public Lumo::UIBehaviour {
    Q_OBJECT
    Q_PROPERTY(Toolkit::Label* coinLabel MEMBER coinLabel REQUIRED)
    Q_PROPERTY(QQuickItem* goAd MEMBER goAd REQUIRED)

public:
    static inline const QStringList UINames{"UI/AlphaBGBlock", "UI/CoinNotEnoughDialog"};

    /// The coins that one video gives.
    static int AdCoin();

    static void Show(Game::OnlineGameMode mode);
    void OnUIShowArgs(Game::OnlineGameMode mode);

    Q_INVOKABLE void OnWatchADClick();
    /// Joins the cheapest field whatever the player holds: the server decides.
    Q_INVOKABLE void OnPrimaryFieldClick();
    /// Coins from the mall instead.
    Q_INVOKABLE void OnToShopClick();

private:
    Toolkit::Label* coinLabel = nullptr;
    QQuickItem* goAd = nullptr;
    Game::OnlineGameMode _mode = Game::OnlineGameMode::Normal5;
};

} // namespace UI

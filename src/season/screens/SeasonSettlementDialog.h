#pragma once

#include "framework/ui/stack/UIBehaviour.h"
#include "online/screens/RankIcon.h"
#include "season/screens/RankSkinItem.h"
#include "toolkit/widgets/Label.h"

#include <QQmlListProperty>

namespace UI {

/// The end of the last season: its final tier, and the coins and skins that the server has paid for it.
/// It only shows them; closing it tells of the new season.
class SeasonSettlementDialog : public Lumo::UIBehaviour {
    Q_OBJECT
    Q_PROPERTY(UI::RankIcon* rankIcon MEMBER rankIcon REQUIRED)
    Q_PROPERTY(Toolkit::Label* coinText MEMBER coinText REQUIRED)
    Q_PROPERTY(Toolkit::Label* titleText MEMBER titleText REQUIRED)
    Q_PROPERTY(QQuickItem* skinObj MEMBER skinObj REQUIRED)
    Q_PROPERTY(QQmlListProperty<UI::RankSkinItem> skinItems READ SkinItems)

public:
    /// `skins`: the items that the server gave.
    static void Show(int lastSeasonScore, int curSeasonScore, int lastSeasonId,
                     const std::vector<int>& skins);

    void OnUIShowArgs(int lastSeasonScore, int curSeasonScore, int lastSeasonId,
                      const std::vector<int>& skins);
    Q_INVOKABLE void OnCloseClick();

private:
    QQmlListProperty<RankSkinItem> SkinItems() { return {this, &skinItems}; }

    RankIcon* rankIcon = nullptr;
    Toolkit::Label* coinText = nullptr;
    Toolkit::Label* titleText = nullptr;
    QQuickItem* skinObj = nullptr;
    QList<RankSkinItem*> skinItems;
    int _curSeasonScore = 0;
};

} // namespace UI

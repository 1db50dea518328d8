#pragma once

#include "framework/ui/list/SimpleCellView.h"
#include "social/model/ItemInfo.h"
#include "toolkit/widgets/Image.h"
#include "toolkit/widgets/Label.h"

namespace UI {

/// An item where rewards are listed: its icon, frame and amount, or for a skin its picture and name.
class CommonItemIcon : public CellOf<std::optional<GameClient::ItemInfo>> {
    Q_OBJECT
    Q_PROPERTY(Toolkit::Image* sprFrame MEMBER sprFrame REQUIRED)
    Q_PROPERTY(Toolkit::Image* sprIcon MEMBER sprIcon REQUIRED)
    Q_PROPERTY(Toolkit::Image* sprSkin MEMBER sprSkin REQUIRED)
    Q_PROPERTY(Toolkit::Image* rawSkin MEMBER rawSkin REQUIRED)
    Q_PROPERTY(Toolkit::Label* labAmount MEMBER labAmount REQUIRED)
    /// Shown with its parent, in Chinese only.
    Q_PROPERTY(Toolkit::Label* labTitle MEMBER labTitle REQUIRED)
    Q_PROPERTY(QQuickItem* goItem MEMBER goItem REQUIRED)
    Q_PROPERTY(QQuickItem* goSkin MEMBER goSkin REQUIRED)

public:
    /// Shows the item; nothing changes without one.
    void SetItemIconData(const GameClient::ItemInfo* info);
    bool IsSkin() const;

    Q_INVOKABLE void OnShowSkinClick();

private:
    void Fill(const std::optional<GameClient::ItemInfo>& info) override;
    void SetData(const GameClient::ItemInfo& info);

    Toolkit::Image* sprFrame = nullptr;
    Toolkit::Image* sprIcon = nullptr;
    Toolkit::Image* sprSkin = nullptr;
    Toolkit::Image* rawSkin = nullptr;
    Toolkit::Label* labAmount = nullptr;
    Toolkit::Label* labTitle = nullptr;
    QQuickItem* goItem = nullptr;
    QQuickItem* goSkin = nullptr;
    /// What it shows; null for an item that the catalogue lacks.
    GameClient::ItemData* Info = nullptr;
};

} // namespace UI

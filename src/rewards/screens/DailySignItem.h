#pragma once

#include "rewards/model/SignInfo.h"
#include "toolkit/Lifetime.h"
#include "toolkit/Node.h"
#include "toolkit/widgets/Image.h"
#include "toolkit/widgets/Label.h"

namespace UI {

/// One day of the sign-in dialog: its number, its reward, and whether it is signed or is today's.
class DailySignItem : public Toolkit::Node {
    Q_OBJECT
    /// The gift box of the seventh day.
    Q_PROPERTY(Toolkit::Sprite boxSprite MEMBER boxSprite REQUIRED)
    Q_PROPERTY(QColor boxTint MEMBER boxTint)
    Q_PROPERTY(QQuickItem* normalBg MEMBER normalBg REQUIRED)
    Q_PROPERTY(QQuickItem* grayBg MEMBER grayBg REQUIRED)
    Q_PROPERTY(QQuickItem* signFlag MEMBER signFlag REQUIRED)
    Q_PROPERTY(Toolkit::Label* countLabel MEMBER countLabel REQUIRED)
    Q_PROPERTY(Toolkit::Label* dayLabel MEMBER dayLabel REQUIRED)
    Q_PROPERTY(Toolkit::Image* iconSpr MEMBER iconSpr REQUIRED)
    Q_PROPERTY(Toolkit::Image* sprFrame MEMBER sprFrame REQUIRED)
    Q_PROPERTY(Toolkit::Image* textureBroad MEMBER textureBroad REQUIRED)
    Q_PROPERTY(QQuickItem* selectBg MEMBER selectBg REQUIRED)
    Q_PROPERTY(QQuickItem* vipTip MEMBER VipTip REQUIRED)
    Q_PROPERTY(Toolkit::Label* labVipReward MEMBER labVipReward REQUIRED)

public:
    void SetShow(const GameClient::SignInfo& info);
    /// The day has just been signed: its mark grows in.
    void ShowSignTween();

    GameClient::SignInfo Info;

private:
    static bool IsSkin(const GameClient::ItemData& item);
    void SetSkinIcon(const GameClient::ItemData& item);

    Toolkit::Sprite boxSprite;
    QColor boxTint;
    QQuickItem* normalBg = nullptr;
    QQuickItem* grayBg = nullptr;
    QQuickItem* signFlag = nullptr;
    Toolkit::Label* countLabel = nullptr;
    Toolkit::Label* dayLabel = nullptr;
    Toolkit::Image* iconSpr = nullptr;
    Toolkit::Image* sprFrame = nullptr;
    Toolkit::Image* textureBroad = nullptr;
    QQuickItem* selectBg = nullptr;
    QQuickItem* VipTip = nullptr;
    Toolkit::Label* labVipReward = nullptr;
    Toolkit::Lifetime _tween{this};
};

} // namespace UI

#pragma once

#include "toolkit/Component.h"
#include "toolkit/Singleton.h"

namespace UI {

/// Quietens the main menu's decoration, for a screen that opens over it and lets it show through.
class MainBGManager : public Toolkit::Component, public Singleton<MainBGManager> {
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<QQuickItem> alphaImages READ AlphaImageList)
    Q_PROPERTY(QQmlListProperty<QQuickItem> hide READ HideList)

public:
    MainBGManager() : Singleton(this) {}

    void OnMainBoardCover() { SetCovered(true); }
    void OnMainBoardResume() { SetCovered(false); }

private:
    QQmlListProperty<QQuickItem> AlphaImageList() { return {this, &alphaImages}; }
    QQmlListProperty<QQuickItem> HideList() { return {this, &hide}; }

    void SetCovered(bool covered);

    QList<QQuickItem*> alphaImages;
    QList<QQuickItem*> hide;
};

} // namespace UI

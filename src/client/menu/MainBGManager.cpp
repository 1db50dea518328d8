/*
 * Dims one list of images and hides another while the main menu is covered, and restores both
 * afterwards.
 */
#include "client/menu/MainBGManager.h"

namespace UI {

static const Toolkit::QmlType<MainBGManager> qmlType("MainBGManager");

constexpr qreal coveredOpacity = 0.58;

void MainBGManager::SetCovered(bool covered) {
    for (QQuickItem* image : alphaImages)
        image->setOpacity(covered ? coveredOpacity : 1);
    Toolkit::SetActive(hide, !covered);
}

} // namespace UI

#pragma once

#include "toolkit/Singleton.h"
#include "toolkit/widgets/Label.h"

namespace UI {

/// A line of text that floats above the screens for two seconds. A new one replaces it.
class CommonTip : public Toolkit::Node, public Singleton<CommonTip> {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* canvasGroup MEMBER CanvasGroup REQUIRED)
    Q_PROPERTY(Toolkit::Label* content MEMBER Content REQUIRED)

public:
    CommonTip() : Singleton(this) {}

    static void Show(const QString& text);

private:
    void OnShow(const QString& text);

    QQuickItem* CanvasGroup = nullptr;
    Toolkit::Label* Content = nullptr;
};

} // namespace UI

#pragma once

#include "framework/ui/list/SimpleScroller.h"
#include "framework/ui/widgets/TabBtn.h"
#include "toolkit/Node.h"

namespace UI {

/// The mall's props: cards for undo, hints and the like, for coins.
class PropPage : public Toolkit::Node {
    Q_OBJECT
    Q_PROPERTY(SimpleScroller* scroller MEMBER Scroller REQUIRED)

private:
    void OnEnable() override;

    SimpleScroller* Scroller = nullptr;
};

/// The mall's skins, a tab for each kind.
class SkinPage : public Toolkit::Node {
    Q_OBJECT
    Q_PROPERTY(SimpleScroller* scroller MEMBER Scroller REQUIRED)
    /// Each tab's argument is the number of its kind: 100 backgrounds, 200 boards, 300 pieces.
    Q_PROPERTY(QQmlListProperty<UI::TabBtn> tags READ TagList REQUIRED)

public:
    /// The page while it exists.
    static inline SkinPage* instance = nullptr;

    SkinPage() { instance = this; }
    ~SkinPage() override;

    void SwitchTab(int index);
    /// Draws the cells shown anew, after a purchase or a change of skin.
    void Refresh() { Scroller->Refresh(); }

    /// The tab chosen when the page shows.
    int index = 0;

private:
    QQmlListProperty<TabBtn> TagList() { return {this, &Tags}; }
    void Awake() override;
    void OnEnable() override;
    void OnTabClick(bool isOn, const QString& arg);

    SimpleScroller* Scroller = nullptr;
    QList<TabBtn*> Tags;
};

} // namespace UI

#pragma once

#include "framework/ui/list/SimpleScroller.h"
#include "social/model/PlayerRow.h"
#include "toolkit/widgets/InputField.h"

namespace UI {

/// The search page of the friend board on its side: a first list of the requests that wait, or of the
/// players found, and a second of players whom the server recommends while no request waits.
class SearchNode_TV : public Toolkit::Node {
    Q_OBJECT
    Q_PROPERTY(Toolkit::InputField* editBox MEMBER editBox REQUIRED)
    Q_PROPERTY(SimpleScroller* scroller MEMBER scroller REQUIRED)
    Q_PROPERTY(SimpleScroller* recommendScroller MEMBER recommendScroller REQUIRED)
    Q_PROPERTY(QQuickItem* searchResult MEMBER searchResult REQUIRED)
    Q_PROPERTY(QQuickItem* req MEMBER req REQUIRED)
    Q_PROPERTY(QQuickItem* recommend MEMBER recommend REQUIRED)

public:
    /// The lists show players found or recommended, not requests; their rows choose their buttons by it.
    static inline bool isSearchMode = false;

    void SetActive(bool active);
    void RefreshReqOrRec();
    void OnSearchClick();
    void Clear();
    /// Fills the rows again where they stand, after a press has changed one.
    void RefreshRows();

private:
    void ShowHeader(QQuickItem* header);

    Toolkit::InputField* editBox = nullptr;
    SimpleScroller* scroller = nullptr;
    SimpleScroller* recommendScroller = nullptr;
    QQuickItem* searchResult = nullptr;
    QQuickItem* req = nullptr;
    QQuickItem* recommend = nullptr;
    Toolkit::Lifetime _replies{this};
};

} // namespace UI

#pragma once

#include "framework/json/Json.h"
#include "social/model/PlayerRow.h"
#include "toolkit/widgets/InputField.h"

#include <QQmlComponent>

namespace UI {

/// The upright search page of the friend board: the players whose names hold the text, a page at a
/// time, then players whom the server recommends.
class SearchNode : public Toolkit::Node {
    Q_OBJECT
    Q_PROPERTY(Toolkit::InputField* editBox MEMBER editBox REQUIRED)
    Q_PROPERTY(QQmlComponent* searchItem MEMBER searchItem REQUIRED)
    Q_PROPERTY(QQuickItem* searchResult MEMBER searchResult REQUIRED)
    Q_PROPERTY(QQuickItem* searchRows MEMBER searchRows REQUIRED)
    Q_PROPERTY(QQuickItem* getMoreObj MEMBER getMoreObj REQUIRED)
    Q_PROPERTY(QQuickItem* recommend MEMBER recommend REQUIRED)
    Q_PROPERTY(QQuickItem* recommendRows MEMBER recommendRows REQUIRED)

public:
    void SetActive(bool active);
    void OnSearchClick();
    /// The next page of the search that was made, whatever the field holds now.
    Q_INVOKABLE void OnGetMoreClick();
    /// Drops the rows and the replies still to come.
    void Clear();

    /// The last page of results that has come, from 1.
    int searchPage = 1;

private:
    void ClearRows();
    void AddRows(const std::vector<GameClient::PlayerRow>& rows, QQuickItem* container);

    Toolkit::InputField* editBox = nullptr;
    QQmlComponent* searchItem = nullptr;
    QQuickItem* searchResult = nullptr;
    QQuickItem* searchRows = nullptr;
    QQuickItem* getMoreObj = nullptr;
    QQuickItem* recommend = nullptr;
    QQuickItem* recommendRows = nullptr;
    /// The name searched for last.
    QString _searched;
    /// The replies to a search, which a new one or a clearing drops.
    Toolkit::Lifetime _search{this};
};

} // namespace UI

#pragma once

#include "toolkit/Node.h"

namespace UI {

/// The panel over the board of a desk whose game has not begun: the ready and change-desk buttons, and a
/// note while an opponent is being looked for.
class OnlineGamePanel : public Toolkit::Node {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* oppMatchingNode MEMBER oppMatchingNode REQUIRED)
    // A spectator's panel has neither button.
    Q_PROPERTY(QQuickItem* changeDeskNode MEMBER changeDeskNode)
    Q_PROPERTY(QQuickItem* changeReadyNode MEMBER changeReadyNode)

public:
    void SetMatching(bool matching);
    /// At a desk that readies its players by itself, declares this one ready.
    void AutoReady();
    Q_INVOKABLE void OnChangeReadyClick();
    Q_INVOKABLE void OnChangeDeskClick();

    /// The desk changes of the day, kept across starts; the count begins again each day.
    int ShowAdTimes();
    void SetShowAdTimes(int count);

    /// The Unix second of the day the count belongs to.
    qint64 timestamp = 0;

private:
    void Awake() override;
    /// Whether the count belongs to an earlier day than today's; a new day starts it again.
    bool StartNewDay();
    void Save() const;

    QQuickItem* oppMatchingNode = nullptr;
    QQuickItem* changeDeskNode = nullptr;
    QQuickItem* changeReadyNode = nullptr;
    int _showAdTimes = 0;
};

} // namespace UI

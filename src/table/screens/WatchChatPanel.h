#pragma once

#include "client/net/rpc/RPCReq.h"
#include "table/screens/WatchMsgItem.h"
#include "toolkit/Node.h"
#include "toolkit/widgets/InputField.h"

#include <QQmlComponent>

namespace UI {

/// The spectators' own chat beside the watched game: what they write to each other, and a line when the
/// game ends.
class WatchChatPanel : public Toolkit::Node {
    Q_OBJECT
    Q_PROPERTY(Toolkit::InputField* input MEMBER input REQUIRED)
    Q_PROPERTY(QQmlComponent* oppMsgItem MEMBER oppMsgItem REQUIRED)
    Q_PROPERTY(QQmlComponent* mineMsgItem MEMBER mineMsgItem REQUIRED)
    Q_PROPERTY(QQmlComponent* systemMsgItem MEMBER systemMsgItem REQUIRED)
    Q_PROPERTY(QQuickItem* chatItemParent MEMBER chatItemParent REQUIRED)
    Q_PROPERTY(QQuickItem* scrollbar MEMBER scrollbar REQUIRED)

public:
    /// The result of the game just ended, as a line of the chat says it.
    static QString GameOverText();

    Q_INVOKABLE void OnSendClick();
    /// "user", who wrote, and "msg".
    void OnWatchChatMsg(const Tessel::RPC::RPCReq& req);

private:
    void OnEnable() override;
    WatchMsgItem* AddLine(QQmlComponent* look, const JObject& data);
    void OnGameOver();
    void ScrollToBottom();

    Toolkit::InputField* input = nullptr;
    QQmlComponent* oppMsgItem = nullptr;
    QQmlComponent* mineMsgItem = nullptr;
    QQmlComponent* systemMsgItem = nullptr;
    QQuickItem* chatItemParent = nullptr;
    /// The view that scrolls the lines.
    QQuickItem* scrollbar = nullptr;
    Toolkit::Lifetime _scroll{this};
};

} // namespace UI

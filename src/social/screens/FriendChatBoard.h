#pragma once

#include "framework/ui/list/SimpleScroller.h"
#include "framework/ui/stack/UIBehaviour.h"
#include "social/model/PlayerInfo.h"
#include "toolkit/widgets/InputField.h"

namespace Tessel::RPC {
struct RPCReq;
}

namespace UI {

/// A private conversation with one player: what was said, as the server keeps it, and what comes while
/// it is open. A gift's mail is claimed from its line.
class FriendChatBoard : public Lumo::SingleUiBehaviour<FriendChatBoard> {
    Q_OBJECT
    Q_PROPERTY(Toolkit::InputField* input MEMBER input REQUIRED)
    Q_PROPERTY(SimpleScroller* chatItemParent MEMBER chatItemParent REQUIRED)
    Q_PROPERTY(Toolkit::Label* nickname MEMBER nickname REQUIRED)

public:
    static void Show(const GameClient::PlayerInfo& player);

    void OnUIShowArgs(const GameClient::PlayerInfo& player);
    void OnUIResume(bool fromCover) override;
    void OnUIClose() override;

    Q_INVOKABLE void OnSendClick();

    /// The player talked to.
    GameClient::PlayerInfo player;
    /// The time of the last message that has had its time told; 0 when the board opens.
    qint64 lastTime = 0;

private:
    void OnRecvChat(const Tessel::RPC::RPCReq& push);
    void OnGiftClaimed(const QString& mailId);
    /// Adds a message, with its time first when it comes more than a while after the last told.
    void AddLine(JObject message, bool tellTime);
    void MoveToBottom();

    Toolkit::InputField* input = nullptr;
    SimpleScroller* chatItemParent = nullptr;
    Toolkit::Label* nickname = nullptr;
    std::vector<JObject> _lines;
    /// A line came while the conversation was open, and no reply has told the server that it was seen.
    bool _seenUnanswered = false;
};

} // namespace UI

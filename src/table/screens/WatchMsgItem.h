#pragma once

#include "framework/json/Json.h"
#include "toolkit/Node.h"
#include "toolkit/widgets/Button.h"
#include "toolkit/widgets/Image.h"
#include "toolkit/widgets/Label.h"

namespace UI {

/// One line of a chat: who wrote it and what, or a notice. In a private chat a notice may be a gift of
/// coins, which its addressee claims from the line.
class WatchMsgItem : public Toolkit::Node {
    Q_OBJECT
    Q_PROPERTY(Toolkit::Image* avatar MEMBER avatar)
    Q_PROPERTY(Toolkit::Label* msg MEMBER msg REQUIRED)
    Q_PROPERTY(Toolkit::Label* nickname MEMBER nickname)
    Q_PROPERTY(QQuickItem* FromPlayer MEMBER FromPlayer)
    Q_PROPERTY(QQuickItem* FromSystem MEMBER FromSystem)
    /// A gift's coins, and the button that claims them with its caption.
    Q_PROPERTY(Toolkit::Label* count MEMBER count)
    Q_PROPERTY(Toolkit::Button* getCoin MEMBER getCoin)
    Q_PROPERTY(Toolkit::Label* getCoinText MEMBER getCoinText)
    /// Whose side the template puts the line on.
    Q_PROPERTY(bool fromMe READ FromMe NOTIFY lineChanged)
    Q_PROPERTY(bool isNotify READ IsNotify NOTIFY lineChanged)

public:
    /// "msg"; "mail" for a notice; "me" for the player's own; "id" and "senderId" of the message; "avatar",
    /// a built-in picture's number; "user" with its "name"; for a gift "extra" with its "coin" and
    /// "rewarded" once claimed. Every member may be missing. The texts are shown as they are, never as
    /// markup. What a line that showed another message had begun ends here.
    void SetData(const JObject& data);

    /// Claims the gift of the line.
    Q_INVOKABLE void OnGetCoinClick();

    bool FromMe() const { return fromMe; }
    bool IsNotify() const { return isNotify; }

    bool isNotify = false;
    bool fromMe = false;
    QString msgId;
    int senderId = 0;

signals:
    void lineChanged();

private:
    void ShowClaimed(bool claimed);

    Toolkit::Image* avatar = nullptr;
    Toolkit::Label* msg = nullptr;
    Toolkit::Label* nickname = nullptr;
    QQuickItem* FromPlayer = nullptr;
    QQuickItem* FromSystem = nullptr;
    Toolkit::Label* count = nullptr;
    Toolkit::Button* getCoin = nullptr;
    Toolkit::Label* getCoinText = nullptr;
};

} // namespace UI

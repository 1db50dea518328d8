#pragma once

#include "framework/json/Json.h"
#include "toolkit/Node.h"
#include "toolkit/widgets/Image.h"
#include "toolkit/widgets/Label.h"

namespace UI {

/// One line of a chat: who wrote it and what, or a notice.
class WatchMsgItem : public Toolkit::Node {
    Q_OBJECT
    Q_PROPERTY(Toolkit::Image* avatar MEMBER avatar)
    Q_PROPERTY(Toolkit::Label* msg MEMBER msg REQUIRED)
    Q_PROPERTY(Toolkit::Label* nickname MEMBER nickname)
    Q_PROPERTY(QQuickItem* FromPlayer MEMBER FromPlayer)
    Q_PROPERTY(QQuickItem* FromSystem MEMBER FromSystem)

public:
    /// "msg"; "mail" for a notice; "id" and "senderId" of the message; "avatar", a built-in picture's
    /// number; "user" with its "name". Every member may be missing. The texts are shown as they are,
    /// never as markup.
    void SetData(const JObject& data);

    bool isNotify = false;
    QString msgId;
    int senderId = 0;

private:
    Toolkit::Image* avatar = nullptr;
    Toolkit::Label* msg = nullptr;
    Toolkit::Label* nickname = nullptr;
    QQuickItem* FromPlayer = nullptr;
    QQuickItem* FromSystem = nullptr;
};

} // namespace UI

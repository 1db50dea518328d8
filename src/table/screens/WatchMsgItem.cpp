#include "table/screens/WatchMsgItem.h"

#include "framework/ui/media/AvatarManager.h"

namespace UI {

static const Toolkit::QmlType<WatchMsgItem> qmlType("WatchMsgItem");

void WatchMsgItem::SetData(const JObject& data) {
    msg->SetText(data["msg"].OptString());
    isNotify = data["mail"].OptBool();
    msgId = data["id"].OptString();
    senderId = data["senderId"].OptInt();
    // Only a built-in picture: a chat line names no address to fetch.
    if (avatar)
        AvatarManager::SetAvatarForImage(avatar, data["avatar"].OptInt());
    if (nickname)
        nickname->SetText(data["user"]["name"].OptString());
    Toolkit::SetActive(FromSystem, isNotify);
    Toolkit::SetActive(FromPlayer, !isNotify);
}

} // namespace UI

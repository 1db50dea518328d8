#pragma once

#include "framework/json/Json.h"
#include "framework/ui/list/SimpleScroller.h"
#include "framework/ui/stack/UIBehaviour.h"
#include "framework/ui/widgets/LoadingItem.h"

namespace UI {

/// The private conversations, the latest first: with whom, the last message and its age, and how many
/// are unread. In edit mode each can be closed, until its next message.
class ChatListBoard : public Lumo::SingleUiBehaviour<ChatListBoard> {
    Q_OBJECT
    Q_PROPERTY(UI::LoadingItem* loading MEMBER loading REQUIRED)
    Q_PROPERTY(QQuickItem* editBtn MEMBER editBtn REQUIRED)
    Q_PROPERTY(Toolkit::Label* editLabel MEMBER editLabel REQUIRED)
    Q_PROPERTY(SimpleScroller* msgScroll MEMBER msgScroll REQUIRED)

public:
    static void Show();

    void OnUIShow() override;
    void OnUIResume(bool fromCover) override;

    void Refresh();
    Q_INVOKABLE void OnEditClick();
    /// Closes the conversation with that player.
    void Remove(int uid);

    bool editMode = false;
    /// The conversations last loaded.
    std::vector<JObject> dataList;

private:
    LoadingItem* loading = nullptr;
    QQuickItem* editBtn = nullptr;
    Toolkit::Label* editLabel = nullptr;
    SimpleScroller* msgScroll = nullptr;
    Toolkit::Lifetime _list{this};
};

} // namespace UI

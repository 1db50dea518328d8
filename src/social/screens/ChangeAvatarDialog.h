#pragma once

#include "framework/ui/media/Avatar.h"
#include "framework/ui/stack/UIBehaviour.h"

#include <QQmlComponent>

namespace UI {

/// The choice of one of the built-in avatars, which the server keeps.
class ChangeAvatarDialog : public Lumo::UIBehaviour {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* content MEMBER content REQUIRED)
    Q_PROPERTY(QQmlComponent* avatarTemplate MEMBER avatarTemplate REQUIRED)

public:
    static void Show();

    void OnUIShow() override;

    /// The number of the avatar pressed, as its cell passes it.
    Q_INVOKABLE void OnAvatarClick(const QString& id);
    Q_INVOKABLE void OnConfirmClick();

    /// The cell marked, or null when the signed-in avatar is none of these.
    Avatar* currentSelect = nullptr;
    /// The signed-in avatar when the grid was made.
    int currentID = 0;

private:
    void Build();
    void Select(Avatar* cell);

    QQuickItem* content = nullptr;
    QQmlComponent* avatarTemplate = nullptr;
    std::vector<Avatar*> _cells;
};

} // namespace UI

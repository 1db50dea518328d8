#pragma once

#include "framework/ui/stack/UIBehaviour.h"
#include "toolkit/widgets/Label.h"

#include <QQmlComponent>

namespace UI {

/// One preset message of the chat picker.
class ChatItem : public Toolkit::Node {
    Q_OBJECT
    Q_PROPERTY(Toolkit::Label* msgLabel MEMBER msgLabel REQUIRED)

public:
    void Set(int id, const QString& msg);
    /// Sends the message to the desk and closes the picker; the bubble shows when the server passes it on.
    Q_INVOKABLE void OnPresetClick();

    int id = 0;
    QString msg;

private:
    Toolkit::Label* msgLabel = nullptr;
};

/// The picker of the preset messages that players at a desk may send each other.
class ChatDialog : public Lumo::UIBehaviour {
    Q_OBJECT
    Q_PROPERTY(QQmlComponent* rowTemplate MEMBER rowTemplate REQUIRED)
    Q_PROPERTY(QQuickItem* container MEMBER container REQUIRED)

public:
    static void Show();

    void OnUIShow() override;

private:
    QQmlComponent* rowTemplate = nullptr;
    QQuickItem* container = nullptr;
    bool inited = false;
};

} // namespace UI

#pragma once

#include "toolkit/Signal.h"
#include "toolkit/widgets/Clickable.h"

#include <QMetaMethod>
#include <QPointer>

namespace Toolkit {

/// A click runs the listeners of `onClick`, then the Q_INVOKABLE method that the template names as
/// `handler`, with the text `argument` when the template gives one. The method's object is `target`, or
/// else the nearest item above that has the method.
/// A button that is not `enabled` is grey and takes no click.
class Button : public Clickable, public IPointerClickHandler {
    Q_OBJECT
    Q_PROPERTY(QObject* target MEMBER _target)
    Q_PROPERTY(QString handler MEMBER _handler)
    Q_PROPERTY(QString argument MEMBER _argument)

public:
    void OnPointerClick() override;

    /// A click that comes from a screen reader.
    Q_INVOKABLE void click() { DeliverClick(this); }

    Signal<> onClick;

protected:
    void Awake() override;

private:
    QObject* _target = nullptr;
    QString _handler;
    QString _argument;
    QPointer<QObject> _receiver;
    QMetaMethod _method;
};

} // namespace Toolkit

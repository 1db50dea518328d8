#pragma once

#include "toolkit/Node.h"
#include "toolkit/Template.h"

#include <QPointer>

#include <list>

namespace Lumo {

/// The instances of one template.
struct UIPoolObjList {
    Toolkit::Template source;
    QList<QPointer<QQuickItem>> _spawned = {};
    /// Idle, oldest first.
    QList<QPointer<QQuickItem>> _despawned = {};
};

/// Makes instances of templates, owns them, and keeps those given back for the next use.
class UIPool : public Toolkit::Node {
    Q_OBJECT

public:
    /// A visible instance that fills `parent`, or the pool itself when none is given.
    QQuickItem* Spawn(const Toolkit::Template& source, QQuickItem* parent = nullptr);
    /// Hides the instance for later use, or destroys it. One that the pool did not make is ignored.
    void Despawn(QQuickItem* instance, bool destroy);
    /// Forgets every instance, live or idle, and destroys them if asked to.
    void Clean(bool destroy);

private:
    UIPoolObjList& ListOf(const Toolkit::Template& source);
    static QQuickItem* TakeIdle(UIPoolObjList& list);

    std::list<UIPoolObjList> _lists;
};

} // namespace Lumo

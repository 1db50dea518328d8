/*
 * Makes items from QML that comes from a resource, from memory or from a component inside another
 * template. Both forms of `Instantiate` choose a context and leave the rest to `Create`, which
 * either returns a finished item with its parent set or throws and deletes what it had begun.
 */
#include "toolkit/Template.h"

#include "toolkit/Stage.h"

#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>

namespace Toolkit {

QString Template::Name() const {
    // Cuts the folder and the last suffix: /assets/UI/CommonDialog.qml gives CommonDialog.
    return QFileInfo(_url.path()).completeBaseName();
}

QQuickItem* Template::Instantiate(QQuickItem* parent) const {
    // Needs a living `Stage`, whose engine loads the QML.
    QQmlEngine& engine = Stage::Ins->Engine();
    QQmlComponent component(&engine);
    if (_source.isNull())
        component.loadUrl(_url);
    else
        component.setData(_source, _url);

    return Create(component, engine.rootContext(), parent, Name());
}

QQuickItem* Template::Instantiate(QQmlComponent& component, QQuickItem* parent) {
    // A component without a creation context of its own gets the parent's, so `parent` must then
    // come from QML.
    QQmlContext* context = component.creationContext() ? component.creationContext() : qmlContext(parent);
    // Its items keep the names their ids give them.
    return Create(component, context, parent, {});
}

QQuickItem* Template::Create(QQmlComponent& component, QQmlContext* context, QQuickItem* parent,
                             const QString& name) {
    // The parent is set between the two halves, so that bindings and `Awake` already find it.
    std::unique_ptr<QObject> object(component.isReady() ? component.beginCreate(context) : nullptr);
    // Stays null both when the component was not ready and when the root is some other kind of
    // object; the two are told apart below.
    auto* item = qobject_cast<QQuickItem*>(object.get());
    if (item) {
        // Without this the script engine might take an item that scripts have touched for its own
        // and collect it.
        QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
        if (!name.isEmpty())
            item->setObjectName(name);
        // The first parent owns the item, the second places it on the screen.
        item->setParent(parent);
        item->setParentItem(parent);
    }
    // A creation once begun has to be completed, even when the root is of the wrong kind.
    if (object)
        component.completeCreate();

    if (!item || component.isError()) {
        const QString reason = component.isError() ? component.errorString() : "its root is not an item";
        const QString source = name.isEmpty() ? component.url().fileName() : name;
        throw std::runtime_error(("Template " + source + ": " + reason).toStdString());
    }
    // From here the parent owns the item; a throw above deletes it instead.
    object.release();
    return item;
}

} // namespace Toolkit

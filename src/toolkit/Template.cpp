#include "toolkit/Template.h"

#include "toolkit/Stage.h"

#include <QFileInfo>
#include <QQmlComponent>
#include <QQuickItem>

namespace Toolkit {

QString Template::Name() const {
    return QFileInfo(_url.path()).completeBaseName();
}

QQuickItem* Template::Instantiate(QQuickItem* parent) const {
    QQmlEngine& engine = Stage::Ins->Engine();
    QQmlComponent component(&engine);
    if (_source.isNull())
        component.loadUrl(_url);
    else
        component.setData(_source, _url);

    // The parent is set between the two halves, so that bindings and `Awake` already find it.
    std::unique_ptr<QObject> object(component.isReady() ? component.beginCreate(engine.rootContext())
                                                        : nullptr);
    auto* item = qobject_cast<QQuickItem*>(object.get());
    if (item) {
        QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
        item->setObjectName(Name());
        item->setParent(parent);
        item->setParentItem(parent);
    }
    if (object)
        component.completeCreate();

    if (!item || component.isError()) {
        const QString reason = component.isError() ? component.errorString() : "its root is not an item";
        throw std::runtime_error(("Template " + Name() + ": " + reason).toStdString());
    }
    object.release();
    return item;
}

} // namespace Toolkit

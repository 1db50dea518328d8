/*
 * Keeps one record per template, with its live instances and a queue of idle ones. Spawn takes the
 * oldest idle instance or makes one, and Despawn puts it back in the queue or destroys it. The
 * pool stays the QObject parent of what it makes, while the visual parent changes with each use.
 */
#include "framework/ui/stack/UIPool.h"

#include "framework/ui/stack/UIBehaviour.h"
#include "toolkit/Log.h"

namespace Lumo {

using namespace Toolkit;

namespace {

/// One use of a screen must not reach into the next.
void EndUse(QQuickItem* instance) {
    if (auto* screen = dynamic_cast<Owning*>(instance))
        screen->EndOwnedWork();
}

} // namespace

QQuickItem* UIPool::Spawn(const Template& source, QQuickItem* parent) {
    parent = parent ? parent : this;
    UIPoolObjList& list = ListOf(source);
    QQuickItem* instance = TakeIdle(list);
    if (instance) {
        // Ends also what was started on the instance while it lay idle.
        EndUse(instance);
        instance->setParentItem(parent);
    } else {
        instance = source.Instantiate(parent);
        instance->setParent(this);
    }
    list._spawned.append(instance);

    FillParent(instance);
    instance->setVisible(true);
    for (IUIPoolBehaviour* behaviour : GetComponents<IUIPoolBehaviour>(instance))
        behaviour->OnUISpawned();
    return instance;
}

void UIPool::Despawn(QQuickItem* instance, bool destroy) {
    const auto list = std::ranges::find_if(
        _lists, [instance](const UIPoolObjList& candidate) { return candidate._spawned.contains(instance); });
    // The null test is needed because a QPointer whose item has died equals null, so the search
    // can find a list for a null instance.
    if (!instance || list == _lists.end())
        return;

    // It leaves the live list before the callbacks run, so a nested Despawn of the same instance
    // finds no list and returns.
    list->_spawned.removeOne(instance);
    if (!destroy)
        list->_despawned.append(instance);
    for (IUIPoolBehaviour* behaviour : GetComponents<IUIPoolBehaviour>(instance))
        behaviour->OnUIDespawn();

    if (destroy) {
        Destroy(instance);
        return;
    }
    instance->setVisible(false);
    instance->setParentItem(this);
    FillParent(instance);
    EndUse(instance);
}

void UIPool::Clean(bool destroy) {
    // The pool forgets first and destroys afterwards. Without `destroy` the items live on as its
    // children, but a later Despawn ignores them.
    const std::list<UIPoolObjList> lists = std::exchange(_lists, {});
    if (!destroy)
        return;
    for (const UIPoolObjList& list : lists) {
        for (QQuickItem* instance : list._spawned + list._despawned)
            Destroy(instance);
    }
}

UIPoolObjList& UIPool::ListOf(const Template& source) {
    // The lists sit in a std::list so that the reference returned here stays valid when more
    // templates are added.
    const auto list = std::ranges::find(_lists, source, &UIPoolObjList::source);
    return list != _lists.end() ? *list : _lists.emplace_back(UIPoolObjList{source});
}

QQuickItem* UIPool::TakeIdle(UIPoolObjList& list) {
    // Idle instances that were destroyed elsewhere are logged and dropped until a live one turns
    // up; null tells Spawn to make a new one.
    while (!list._despawned.isEmpty()) {
        QQuickItem* instance = list._despawned.takeFirst();
        if (instance && !IsDestroyed(instance))
            return instance;
        Log::Error("生成物体:{0}时出错，回收池中的一个实例为空，你是否手动的销毁了该物体",
                   list.source.Name());
    }
    return nullptr;
}

} // namespace Lumo

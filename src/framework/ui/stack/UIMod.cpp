/*
 * Turns resource names into templates and leaves the opening to the stack and the pool. `Resolve`
 * finishes its whole list before the base class is entered, so one bad name among several opens
 * none of them.
 */
#include "framework/ui/stack/UIMod.h"

#include "framework/text/LResources.h"

namespace Lumo {

namespace {

Toolkit::Template Resolve(const QString& name) {
    if (const auto found = Tessel::Localization::LResources::Load<Toolkit::Template>(name))
        return *found;
    throw std::runtime_error("There is no template " + name.toStdString());
}

UIStack::Templates Resolve(const QStringList& names) {
    UIStack::Templates templates;
    // The order of the names is kept, as the stack takes it for back to front.
    for (const QString& name : names)
        templates.push_back(Resolve(name));
    return templates;
}

} // namespace

UIGroup* UIMod::Cover(const QStringList& names, const UIArgs& args) {
    return UIStack::Cover(Resolve(names), args);
}

UIGroup* UIMod::Overlay(const QStringList& names, const UIArgs& args) {
    return UIStack::Overlay(Resolve(names), args);
}

QQuickItem* UIMod::Spawn(const QString& name) {
    return UIPool::Spawn(Resolve(name));
}

} // namespace Lumo

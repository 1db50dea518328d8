#pragma once

#include "framework/ui/stack/UIStack.h"

namespace Lumo {

/// A screen stack that opens templates by their resource names, such as "UI/CommonDialog", in the
/// current language. A name without a template throws std::runtime_error before anything changes.
class UIMod : public UIStack {
    Q_OBJECT

public:
    UIGroup* Cover(const QStringList& names, const UIArgs& args = {});
    UIGroup* Overlay(const QStringList& names, const UIArgs& args = {});
    /// An instance from the pool that stays outside the stack.
    QQuickItem* Spawn(const QString& name);
};

} // namespace Lumo

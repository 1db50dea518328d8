#pragma once

#include "framework/ui/fit/AdaptConfig.h"

#include <QQuickItem>

namespace Tessel::UI {

/// Whether an item is left out of the layout it is written in.
class LayoutElementConfig : public AdaptConfig {
    Q_GADGET
    Q_PROPERTY(bool isIgnore MEMBER isIgnore)

public:
    LayoutElementConfig() = default;
    explicit LayoutElementConfig(const QQuickItem* item) : isIgnore(item->parentItem() != item->parent()) {}
    explicit LayoutElementConfig(const Data::Json::JObject& json) : isIgnore(json["isIgnore"].AsBool()) {}

    bool operator==(const LayoutElementConfig&) const = default;
    Data::Json::JObject ToJson() const override { return {{"isIgnore", isIgnore}}; }

    bool isIgnore = false;
};

} // namespace Tessel::UI

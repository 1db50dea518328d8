#pragma once

#include "toolkit/Component.h"

namespace UI {

/// Hides its item for as long as the configuration's value under `key` is false.
class CustomControlBtn : public Toolkit::Component {
    Q_OBJECT
    // In a template, a property named "key" is a text key.
    Q_PROPERTY(QString configKey MEMBER key)

public:
    QString key = "key";

private:
    void Awake() override;
};

} // namespace UI

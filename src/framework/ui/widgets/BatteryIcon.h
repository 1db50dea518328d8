#pragma once

#include "toolkit/widgets/Image.h"

/// Shows how full the device's battery is.
class BatteryIcon : public Toolkit::Node {
    Q_OBJECT
    Q_PROPERTY(Toolkit::Image* slider MEMBER slider REQUIRED)

public:
    Toolkit::Image* slider = nullptr;

private:
    void OnEnable() override;
    void ShowLevel();
};

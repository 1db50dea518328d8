#pragma once

#include "toolkit/Component.h"
#include "toolkit/widgets/Label.h"

/// Makes the label it is written in show the time of day, as 09:05.
class TimeLabel : public Toolkit::Component {
    Q_OBJECT

private:
    void OnEnable() override;
    void ShowTime();

    Toolkit::Label* timeLabel = nullptr;
};

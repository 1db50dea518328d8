#pragma once

#include "toolkit/Component.h"
#include "toolkit/widgets/Button.h"

/// Makes its button connect a social network. Once that has worked, the button is grey for good.
class SNSButton : public Toolkit::Component {
    Q_OBJECT
    Q_PROPERTY(QString snsName MEMBER snsName)

    static constexpr const char* SnsState = "SNS_STATE";

    void Awake() override;
    void Connect();
    void OnAnswer(bool connected);

    QString snsName = "Facebook";
    Toolkit::Button* snsButton = nullptr;
};

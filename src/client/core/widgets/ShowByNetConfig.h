#pragma once

#include "toolkit/Component.h"

/// Shows its item only if the configuration offers that link. It decides once, when the item is made.
class ShowByNetConfig : public Toolkit::Component {
    Q_OBJECT
    Q_PROPERTY(ExternalLink type MEMBER type)

public:
    enum ExternalLink { UserFeedback = 1, UserCenter, CDKey, SNS };
    Q_ENUM(ExternalLink)

    ExternalLink type = SNS;

private:
    void Awake() override;
};

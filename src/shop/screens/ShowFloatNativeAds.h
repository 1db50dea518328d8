#pragma once

#include "toolkit/Component.h"

/// Has a native or floating advert laid over its item, `waitTime` seconds after the item appears and
/// until it goes.
class ShowFloatNativeAds : public Toolkit::Component {
    Q_OBJECT
    Q_PROPERTY(double waitTime MEMBER waitTime)
    Q_PROPERTY(NativeAdsType type MEMBER type)

public:
    enum NativeAdsType { FloatAds, NativeAds, Other };
    Q_ENUM(NativeAdsType)

private:
    void OnEnable() override;
    void OnDisable() override;
    void Show();

    double waitTime = 0;
    NativeAdsType type = FloatAds;
};

#pragma once

#include "toolkit/Callback.h"

#include <QPointer>
#include <QQuickItem>

#include <map>

namespace Host {

class SampleFullScreen;

/// Shows plainly labelled samples where a phone shows adverts. Like the real ones they lie over the
/// game's screens and are none of them, so the screen stack neither sees nor closes them.
class SampleAdverts : public Toolkit::Owning {
public:
    enum class Kind { Video, Interstitial, Native, Float, Box };

    /// With a banner, a strip at the bottom of the window is kept free for it from now on, so that it
    /// covers nothing and nothing moves when it comes and goes.
    explicit SampleAdverts(bool withBanner);

    void ShowBanner(bool shown);

    /// `onEnd` is told whether the advert was watched to its end.
    void ShowFullScreen(Kind kind, Toolkit::Callback<bool> onEnd);
    bool IsFullScreenShowing() const;

    /// `place` is "left|top|width|height" in fractions of the window.
    void ShowTile(Kind kind, const QString& place);
    void HideTile(Kind kind);

private:
    void ReserveStrip();
    void TakeBackKey();

    QPointer<QQuickItem> _strip;
    QPointer<QQuickItem> _banner;
    QPointer<SampleFullScreen> _fullScreen;
    std::map<Kind, QPointer<QQuickItem>> _tiles;
};

} // namespace Host

/*
 * Puts sample adverts over the game: a banner in a strip at the bottom of the window, a
 * full-screen advert, and tiles at given places. The strip is made once the scene is loaded, and
 * its height is reserved as a safe margin then and again when the view size changes. The items
 * live in the scene's tree and are held here through QPointers, so one that is deleted elsewhere
 * reads as null.
 */
#include "host/adverts/SampleAdverts.h"

#include "framework/store/UResources.h"
#include "framework/ui/fit/ScreenFit.h"
#include "framework/ui/focus/FocusManager.h"
#include "framework/ui/stack/MenuStack.h"
#include "host/adverts/SampleFullScreen.h"
#include "toolkit/FrameLoop.h"
#include "toolkit/Input.h"
#include "toolkit/Stage.h"

namespace Host {

using namespace Toolkit;
using UI::ScreenFit;

namespace {

QQuickItem* Make(const QString& name, QQuickItem* parent) {
    return Tessel::Update::UResources::Load<Template>("UI/" + name).value().Instantiate(parent);
}

/// Over the screens, but under the remote's finger and the tips.
QQuickItem* ScreenLayer() {
    return UI::MenuStack::Ins->parentItem();
}

void Remove(QPointer<QQuickItem>& item) {
    if (item)
        Destroy(std::exchange(item, nullptr));
}

} // namespace

SampleAdverts::SampleAdverts(bool withBanner) {
    // Begun before any screen exists, so it sees the key before they do.
    EveryFrame({this, [this] { TakeBackKey(); }});
    if (!withBanner)
        return;

    Stage::Ins->OnSceneLoaded.Add({this, [this] {
                                       _strip = Make("BannerStrip", ScreenFit::Ins->Canvas);
                                       ReserveStrip();
                                   }});
    ScreenFit::OnViewSizeChange.Add({this, [this] { ReserveStrip(); }});
}

// The strip's height is in canvas units, hence the scale: a strip 100 high on a canvas scaled by
// 0.5 reserves 50. A size change that comes before the scene is loaded finds no strip and reserves
// nothing.
void SampleAdverts::ReserveStrip() {
    if (_strip)
        Stage::Ins->SetSafeMargins({0, 0, 0, _strip->height() * ScreenFit::Ins->Canvas->scale()});
}

// Showing it twice keeps the one banner, and without a strip nothing is shown.
void SampleAdverts::ShowBanner(bool shown) {
    if (!shown)
        Remove(_banner);
    else if (_strip && !_banner)
        _banner = Make("SampleBanner", _strip);
}

void SampleAdverts::ShowFullScreen(Kind kind, Callback<bool> onEnd) {
    QQuickItem* item = Make(kind == Kind::Video ? "SampleVideo" : "SampleInterstitial", ScreenLayer());
    _fullScreen = qobject_cast<SampleFullScreen*>(item);
    _fullScreen->Play(std::move(onEnd));
}

bool SampleAdverts::IsFullScreenShowing() const {
    return _fullScreen && !IsDestroyed(_fullScreen);
}

void SampleAdverts::TakeBackKey() {
    // With the remote, the focus manager gives the key to whatever is in front.
    if (IsFullScreenShowing() && !Tessel::Focus::FocusManager::IsOn() && Input::TakeRelease(Qt::Key_Escape))
        _fullScreen->Close();
}

void SampleAdverts::ShowTile(Kind kind, const QString& place) {
    const QStringList parts = place.split('|');
    if (parts.size() != 4) {
        Log::Error("'{0}' is no place for an advert", place);
        return;
    }
    // In a window of 1000 by 600, "0.25|0.5|0.5|0.1" covers 500 by 60 pixels from (250, 300). The
    // layer has coordinates of its own, so the rectangle is mapped into them.
    const QSize window = Stage::Ins->Window().size();
    const QRectF pixels(parts[0].toDouble() * window.width(), parts[1].toDouble() * window.height(),
                        parts[2].toDouble() * window.width(), parts[3].toDouble() * window.height());
    const QRectF area = ScreenLayer()->mapRectFromScene(pixels);

    // A kind has one tile at most, so its old one goes before the new one is made.
    HideTile(kind);
    QQuickItem* tile = _tiles[kind] = Make("SampleTile", ScreenLayer());
    tile->setPosition(area.topLeft());
    tile->setSize(area.size());
}

void SampleAdverts::HideTile(Kind kind) {
    Remove(_tiles[kind]);
}

} // namespace Host

/*
 * Fits canvas, game area and safe area to the window, in that order, since each is worked out from
 * the one before. A fit runs on waking, on a change of safe margins and on a resize while active.
 * Listeners are told last, when all areas are in place.
 */
#include "framework/ui/fit/ScreenFit.h"

#include "framework/ui/fit/AdaptorManager.h"
#include "toolkit/Stage.h"

namespace UI {

using namespace Toolkit;

static const QmlType<ScreenFit> qmlType("ScreenFit");

namespace {

// The taller the shape, the larger the rate: 9x21 gives 2.33, 3x4 gives 1.33.
qreal Rate(QSizeF shape) {
    return shape.height() / shape.width();
}

// With the origin at the top left, scaling leaves the corner at `position`.
void Place(QQuickItem* item, QPointF position, QSizeF size, qreal scale) {
    item->setTransformOrigin(QQuickItem::TopLeft);
    item->setPosition(position);
    item->setScale(scale);
    item->setSize(size);
}

} // namespace

void ScreenFit::Awake() {
    Stage::Ins->OnSafeMarginsChanged.Add({this, [this] { Fit(); }});
    Fit();
}

void ScreenFit::geometryChange(const QRectF& now, const QRectF& before) {
    Node::geometryChange(now, before);
    if (IsActiveInHierarchy())
        Guard([this] { Fit(); });
}

void ScreenFit::Fit() {
    // An empty window would bring divisions by zero below.
    if (size().isEmpty())
        return;
    const bool landscape = Tessel::UI::AdaptorManager::IsLandscape(size());
    const auto& [tall, wide, reference] = landscape ? LandscapeResolution : PortraitResolution;
    if (Rate(tall) < Rate(wide)) {
        Log::Error("ScreenFit: Tall rate < Wide rate!");
        return;
    }

    // The larger ratio lets both reference sides fit. A window of 1080x2700 against 720x1280 gives
    // 2/3, and a canvas of 720x1800.
    const qreal unitsPerPixel = std::max(reference.width() / width(), reference.height() / height());
    const QSizeF canvas = size() * unitsPerPixel;
    // For that canvas the tall limit is 720 * 21 / 9 = 1680, which leaves 60 units above and
    // below. The game area is never higher than the canvas.
    const qreal gameHeight =
        std::min(canvas.height(), std::max(canvas.width() * Rate(tall), reference.height()));
    Place(Canvas, {}, canvas, 1 / unitsPerPixel);
    Place(GameArea, {0, (canvas.height() - gameHeight) / 2}, {canvas.width(), gameHeight}, 1);

    // A background painted for an upright screen keeps its shape when turned, and shows its top.
    if (_background)
        _background->setHeight(landscape ? 2 * canvas.width() : canvas.height());
    if (SafeArea)
        FitSafeArea(unitsPerPixel, reference);
    // Must follow FitSafeArea, whose new scale it reads.
    Stage::Ins->SetPixelsPerUnit((SafeArea ? SafeArea->scale() : 1) / unitsPerPixel);

    if (std::exchange(_landscape, landscape) != landscape)
        emit landscapeChanged();
    OnViewSizeChange.FireGuarded();
}

void ScreenFit::FitSafeArea(qreal unitsPerPixel, QSizeF reference) {
    QMarginsF margins = Stage::Ins->SafeMargins();
    const QRectF pixels = boundingRect() - margins;
    Log::Info("SafeArea: {0}",
              Format("{0},{1} {2}x{3}", pixels.x(), pixels.y(), pixels.width(), pixels.height()));
    // Dropped only after logging, so the log shows the full inset.
    if (!BottomMargin)
        margins.setBottom(0);

    // Margins come in pixels; they are turned into units and then shifted into the game area's
    // coordinates.
    const QRectF safe = (Canvas->boundingRect() - margins * unitsPerPixel).translated(-GameArea->position());
    const QRectF area = safe.isValid() ? safe & GameArea->boundingRect() : QRectF();
    // A canvas of 720x1280 less 64 units at the top leaves 720x1216, so the scale is 0.95 and the
    // safe area offers about 758x1280. With no area left the scale is 0, and the reference size
    // avoids dividing by it.
    const qreal scale = std::min({1.0, area.width() / reference.width(), area.height() / reference.height()});
    Place(SafeArea, area.topLeft(), scale > 0 ? area.size() / scale : reference, scale);
}

} // namespace UI

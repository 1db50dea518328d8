#pragma once

#include <QQuickItem>

#include <optional>

namespace Toolkit {

/// A handle on a Flickable or a list, whose C++ class Qt keeps to itself. It must not outlive the item.
class ScrollView {
public:
    explicit ScrollView(QQuickItem* view) : _view(view) {}
    /// The nearest view that scrolls `item`, if there is one.
    static std::optional<ScrollView> Around(const QQuickItem* item);

    QQuickItem* Item() const { return _view; }
    /// The item that moves. Every position below is in its coordinates.
    QQuickItem* Content() const;

    /// The part of the content that shows.
    QRectF Window() const;
    /// Whether the content is larger than the view along that axis.
    bool Scrolls(Qt::Orientation axis) const;

    /// Moves the window's corner that `fraction` of the way to `target`, never past the content's ends.
    /// Returns false once it has arrived.
    bool Approach(QPointF target, double fraction) const;

private:
    /// The positions that the window's corner can take.
    QRectF Range() const;
    double Number(const char* property) const { return _view->property(property).toDouble(); }

    QQuickItem* _view;
};

} // namespace Toolkit

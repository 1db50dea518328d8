#pragma once

#include <QColor>
#include <QImage>
#include <QMetaType>

#include <memory>
#include <optional>

namespace Toolkit {

/// A picture, drawn anew for each size it is shown at when it is an SVG. A cheap value; the default
/// one shows nothing.
class Sprite {
public:
    /// How a sprite is to be drawn.
    struct Look {
        QSize pixels;
        /// Fill `pixels` and cut off what sticks out, instead of stretching to it.
        bool crop = false;
        bool grey = false;
        /// Cut to the largest ellipse that fits.
        bool round = false;
        /// When valid, the one colour of everything that is not transparent.
        QColor tint = {};
    };

    Sprite() = default;
    explicit Sprite(QImage bitmap);
    /// Nothing when the content is not an SVG. Only for our own art: an SVG can name other files.
    static std::optional<Sprite> FromSvg(const QByteArray& content);

    explicit operator bool() const { return _source != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// Its native size, in units.
    QSizeF Size() const;
    QImage Render(const Look& look) const;

private:
    struct Source;

    std::shared_ptr<Source> _source;
};

} // namespace Toolkit

Q_DECLARE_METATYPE(Toolkit::Sprite)

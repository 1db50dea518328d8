#pragma once

#include "toolkit/Node.h"
#include "toolkit/Sprite.h"

class QSGImageNode;

namespace Toolkit {

/// The node that shows `image`, drawn for `pixelsPerUnit`, in `item`: `old` while it still shows that image,
/// else a new one; null when there is no image. `shown` keeps the key of the image shown. At the templates'
/// own scale the pixels are copied rather than filtered.
QSGImageNode* PictureNode(QQuickItem& item, QSGNode* old, const QImage& image, qint64& shown,
                          qreal pixelsPerUnit);

/// Shows a sprite, drawn for the pixels it really takes. Without a size of its own it has the sprite's.
class Image : public Node {
    Q_OBJECT
    Q_PROPERTY(Toolkit::Sprite sprite READ GetSprite WRITE SetSprite NOTIFY lookChanged)
    Q_PROPERTY(FillMode fillMode MEMBER _fillMode NOTIFY lookChanged)
    Q_PROPERTY(qreal fillAmount READ FillAmount WRITE SetFillAmount NOTIFY lookChanged)
    Q_PROPERTY(bool grey READ IsGrey WRITE SetGrey NOTIFY lookChanged)
    Q_PROPERTY(bool round MEMBER _round NOTIFY lookChanged)
    Q_PROPERTY(QColor tint MEMBER _tint NOTIFY lookChanged)

public:
    enum FillMode { Fit, Crop, Stretch };
    Q_ENUM(FillMode)

    Image();

    Sprite GetSprite() const { return _sprite; }
    void SetSprite(const Sprite& sprite);

    /// The part of the picture that shows, from its left edge: 0 to 1.
    qreal FillAmount() const { return _fillAmount; }
    void SetFillAmount(qreal amount);

    bool IsGrey() const { return _grey; }
    void SetGrey(bool grey);
    /// Draws everything that is not transparent in that one colour; an invalid colour draws the sprite's own.
    void SetTint(const QColor& tint);

signals:
    void lookChanged();

private:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

    Sprite _sprite;
    FillMode _fillMode = Fit;
    qreal _fillAmount = 1;
    bool _grey = false;
    bool _round = false;
    QColor _tint;
    qint64 _shownImage = 0;
};

} // namespace Toolkit

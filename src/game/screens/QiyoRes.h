#pragma once

#include "framework/store/Atlas.h"

#include <QObject>
#include <QQmlEngine>

class QQuickItem;

namespace Game {

/// The names of what the board shows and plays besides the board itself, given by its template.
class QiyoRes : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString fxStart MEMBER fxStart)
    Q_PROPERTY(QString fxCheck MEMBER fxCheck)
    Q_PROPERTY(QString fxMate1 MEMBER fxMate1)
    Q_PROPERTY(QString fxMate2 MEMBER fxMate2)
    Q_PROPERTY(QString sfxWin MEMBER sfxWin)
    Q_PROPERTY(QString sfxLose MEMBER sfxLose)
    Q_PROPERTY(QString sfxDraw MEMBER sfxDraw)
    Q_PROPERTY(QString sfxStart MEMBER sfxStart)
    Q_PROPERTY(QString sfxClick MEMBER sfxClick)
    Q_PROPERTY(QString sfxMove MEMBER sfxMove)
    Q_PROPERTY(QString voCapture MEMBER voCapture)
    Q_PROPERTY(QString voCheck MEMBER voCheck)
    Q_PROPERTY(QString voMate MEMBER voMate)
    Q_PROPERTY(QString pieceAtlas MEMBER _pieceAtlas)
    Q_PROPERTY(QString placeHolderAtlas MEMBER _placeHolderAtlas)

public:
    /// Effects, which remove themselves.
    QString fxStart, fxCheck, fxMate1, fxMate2;
    /// Sounds of the effects channel.
    QString sfxWin, sfxLose, sfxDraw, sfxStart, sfxClick, sfxMove;
    /// Spoken calls.
    QString voCapture, voCheck, voMate;

    /// The atlas of the current piece skin.
    Atlas PieceAtlas() const;
    Atlas PlaceHolderAtlas() const;

    /// Shows an effect of the language's folder, centred on `parent`; null when it is missing.
    QQuickItem* SpawnFx(const QString& fxPath, QQuickItem* parent) const;
    void PlaySfx(const QString& name) const;
    void PlayVoice(const QString& name) const;

private:
    QString _pieceAtlas;
    QString _placeHolderAtlas;
};

} // namespace Game

#pragma once

#include <QByteArray>
#include <QString>

namespace Toolkit {

/// A sound as it is stored: the bytes of an Ogg file. Cheap to copy; an AudioSource decodes it.
struct AudioClip {
    QString name;
    QByteArray data;

    bool IsNull() const { return data.isEmpty(); }
};

} // namespace Toolkit

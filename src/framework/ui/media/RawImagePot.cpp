/*
 * Returns a stretched image to its fixed size, letting go of the anchors first because they would
 * override it.
 */
#include "framework/ui/media/RawImagePot.h"

#include "toolkit/QmlType.h"

#include <QQmlProperty>

static const Toolkit::QmlType<RawImagePot> qmlType("RawImagePot");

void RawImagePot::SetOriginSize() {
    for (const char* anchor : {"anchors.fill", "anchors.right", "anchors.bottom"})
        QQmlProperty(this, anchor).reset();
    setSize(OriginSize);
}

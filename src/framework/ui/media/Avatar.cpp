/*
 * Registers the avatar choice so that QML can create it.
 */
#include "framework/ui/media/Avatar.h"

#include "toolkit/QmlType.h"

static const Toolkit::QmlType<UI::Avatar> qmlType("Avatar");

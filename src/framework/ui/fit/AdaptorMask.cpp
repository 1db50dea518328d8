/*
 * Makes the two-flag component known to QML under its own name.
 */
#include "framework/ui/fit/AdaptorMask.h"

static const Toolkit::QmlType<Tessel::UI::AdaptorMask> qmlType("AdaptorMask");

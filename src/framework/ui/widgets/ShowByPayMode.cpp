/*
 * Registers the marker as a QML type, so that templates can use it.
 */
#include "framework/ui/widgets/ShowByPayMode.h"

static const Toolkit::QmlType<ShowByPayMode> qmlType("ShowByPayMode");

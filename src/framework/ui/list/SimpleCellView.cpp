/*
 * Throws when a cell is given a row it cannot show, naming the cell's class and the row's type.
 */
#include "framework/ui/list/SimpleCellView.h"

#include "toolkit/Format.h"

static const Toolkit::QmlType<SimpleCellView> qmlType("SimpleCellView");

void SimpleCellView::RejectRow(const std::any& data) const {
    throw std::invalid_argument(
        Toolkit::Format("{0} cannot show a row of type {1}", metaObject()->className(), data.type().name())
            .toStdString());
}

/*
 * Passes a line to Qt's message output if the category admits its level, by default warnings and
 * worse.
 */
#include "toolkit/Log.h"

#include <QLoggingCategory>

void Toolkit::Log::Write(QtMsgType level, const QString& line) {
    static const QLoggingCategory category("xiangqi", QtWarningMsg);
    if (category.isEnabled(level))
        qt_message_output(level, QMessageLogContext(nullptr, 0, nullptr, category.categoryName()), line);
}

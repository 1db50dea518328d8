/*
 * Copies the pattern piece by piece and swaps its numbered placeholders for values, without
 * searching the inserted text again.
 */
#include "toolkit/Format.h"

#include <QRegularExpression>

namespace Toolkit {

QString FormatList(const QString& pattern, const QStringList& values) {
    if (values.isEmpty())
        return pattern;

    static const QRegularExpression placeholder(R"(\{([0-9]{1,2})\})");
    QString text;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(pattern)) {
        text += pattern.sliced(copied, match.capturedStart() - copied);
        // With the single value "a", "{0} {1}" becomes "a {1}": a number past the list yields the
        // placeholder's own text.
        text += values.value(match.captured(1).toInt(), match.captured());
        copied = match.capturedEnd();
    }
    return text + pattern.sliced(copied);
}

} // namespace Toolkit

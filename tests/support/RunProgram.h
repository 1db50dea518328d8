#pragma once

#include <QProcess>
#include <stdexcept>

namespace Testing {

/// Runs a program that is not ours and gives its output. Throws, which fails the test, unless it succeeds.
inline QByteArray RunProgram(const QString& program, const QStringList& arguments,
                             const QByteArray& input = {}) {
    QProcess process;
    process.start(program, arguments);
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished() || process.exitCode() != 0)
        throw std::runtime_error(program.toStdString() +
                                 " failed: " + process.readAllStandardError().toStdString());
    return process.readAllStandardOutput();
}

} // namespace Testing

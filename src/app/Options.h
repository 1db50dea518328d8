#pragma once

#include <QSize>
#include <QStringList>

namespace App {

/// What the command line asks for. Whatever is left empty takes its default.
struct Options {
    QString dataDir = {};
    QSize size = {};
    bool tv = false;
    /// Each of these two replaces its half of the embedded server.
    QString server = {};
    QString services = {};
    /// Set instead of the rest when the user only wants to know the flags.
    bool help = false;

    /// `arguments` begins with the program's name. Throws std::runtime_error with one line for the user.
    static Options Parse(const QStringList& arguments);
    static const char* Usage();
};

} // namespace App

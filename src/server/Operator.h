#pragma once

#include "server/model/World.h"

#include <stdexcept>

namespace Server {

/// A command line that is not what the program takes. Its text is one line for the user.
struct UsageError : std::runtime_error {
    explicit UsageError(const QString& reason)
        : std::runtime_error((reason + " (see --help)").toStdString()) {}
};

/// What the person who runs a server can do from its command line, also while it is running. Whoever may
/// write to the data folder is the operator. Each command gives the text to print, or throws
/// std::runtime_error.
class Operator {
public:
    struct Parameter {
        enum Kind { Text, WholeNumber };

        const char* Name;
        Kind Of = Text;
    };

    /// The values of a command's parameters, checked against their kinds before the command runs.
    class Arguments {
    public:
        explicit Arguments(QStringList values) : _values(std::move(values)) {}

        QString Text(int index) const { return _values[index]; }
        int Number(int index) const { return _values[index].toInt(); }

    private:
        QStringList _values;
    };

    /// `--Name PARAMETER...`: the first parameter is the option's value, and the others follow it.
    struct Command {
        const char* Name;
        std::vector<Parameter> Parameters;
        const char* Help;
        QString (*Run)(Operator& on, const Arguments& arguments);

        QString Usage() const;
    };

    /// All of them, in the order of the help; the list is at the end of Operator.cpp.
    static const std::vector<Command>& Commands();
    /// Runs `--name arguments...` on a data folder, as the command line does. Throws UsageError for a
    /// command that is not in the list, or for arguments that do not fit its parameters.
    static QString Run(const QString& dataFolder, const QString& name, const QStringList& arguments);

    explicit Operator(const QString& dataFolder, WallClock clock = {});

    QString ListFeedback();
    QString ListReports();
    QString Answer(int feedback, const QString& text);
    QString Compensate(int player, int coins);
    QString AddCode(const QString& code, int platformItem, int amount, int uses);
    QString ResetPassword(const QString& userName);
    QString AdvanceClock(int days);
    QString LoadActivities(const QString& file);

private:
    World _world;
};

} // namespace Server

#pragma once

#include "server/model/World.h"

namespace Server {

/// What the person who runs a server can do from its command line, also while it is running. Whoever may
/// write to the data folder is the operator. Each command gives the text to print, or throws
/// std::runtime_error.
class Operator {
public:
    explicit Operator(const QString& dataFolder);

    QString ListFeedback();
    QString Answer(int feedback, const QString& text);
    QString Compensate(int player, int coins);
    QString ResetPassword(const QString& userName);

private:
    World _world;
};

} // namespace Server

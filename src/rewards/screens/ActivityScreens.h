#pragma once

#include <QString>
#include <QStringList>

namespace UI {

/// The screens that the server's activities and the buttons of the activities screen may open, by name.
/// The list is closed: no other name opens anything, whatever the server sends.
class ActivityScreens {
public:
    /// Opens the screen of that name, blanks around it removed, when it is known and what it shows has
    /// been loaded. Otherwise logs why and gives false.
    static bool Open(const QString& name);
    static bool Knows(const QString& name);
    /// Every name that opens a screen.
    static QStringList Names();
};

} // namespace UI

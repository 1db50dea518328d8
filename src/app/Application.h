#pragma once

#include "app/Options.h"

#include <memory>

class QLockFile;

namespace Host {
class DesktopHost;
}
namespace Server {
class EmbeddedServer;
}
namespace Toolkit {
class Stage;
}

namespace App {

/// The whole game in a window: the one place that joins the client, the desktop host and the server.
class Application {
public:
    /// Shows the window with the splash; the client starts as soon as frames run.
    /// Throws std::runtime_error with one line for the user.
    explicit Application(const Options& options);
    ~Application();

    /// Runs frames until the player quits, and gives the exit status.
    int Run();

private:
    void LockDataFolder();
    QString ChooseServers(Options options);
    void OpenWindow(const Options& options);

    std::unique_ptr<QLockFile> _dataLock;
    std::unique_ptr<Server::EmbeddedServer> _server;
    std::unique_ptr<Toolkit::Stage> _stage;
    std::unique_ptr<Host::DesktopHost> _host;
};

} // namespace App

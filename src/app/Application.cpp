/*
 * Assembles the running game from command line options and takes it apart again. Construction
 * claims the data folder, settles the server addresses, opens the window, installs the desktop
 * host and then loads the scene, each step relying on the ones before it. The destructor unloads
 * the scene first and then resets state held in static members, which would otherwise outlive this
 * object. A step that fails throws, and then only the members built so far are released, without
 * the destructor body.
 */
#include "app/Application.h"

#include "client/account/TolvoLogin.h"
#include "client/core/Client.h"
#include "client/core/ClientConfig.h"
#include "client/core/ModMenu.h"
#include "client/core/Services.h"
#include "client/menu/GuideBtnShow.h"
#include "client/menu/MainBoard.h"
#include "framework/store/UResources.h"
#include "framework/store/Utils.h"
#include "framework/store/WebAddress.h"
#include "host/DesktopHost.h"
#include "online/screens/ChooseFieldDialog.h"
#include "platform/bridge/NativeModule.h"
#include "platform/zenta/ZentaCenter.h"
#include "season/screens/RankMatchDialog.h"
#include "server/EmbeddedServer.h"
#include "table/screens/RequestPraiseDialog.h"
#include "toolkit/Files.h"
#include "toolkit/Stage.h"
#include "toolkit/Time.h"

#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QLockFile>
#include <QScreen>

namespace App {

using namespace Toolkit;
using GameClient::ClientConfig;

namespace {

/// The reference size, or as much of it as the desktop has room for.
QSize DefaultSize(bool tv) {
    // On a desktop with 1920 x 1040 available, the room is 1728 x 936. Bounded by the reference
    // that leaves 720 x 936, and keeping the proportions gives a window of 526 x 936. A larger
    // desktop never yields more than the reference.
    const QSize reference = tv ? QSize(1280, 720) : QSize(720, 1280);
    const QSize room = QGuiApplication::primaryScreen()->availableSize() * 0.9;
    return reference.scaled(room.boundedTo(reference), Qt::KeepAspectRatio);
}

} // namespace

Application::Application(const Options& options) {
    if (!options.dataDir.isEmpty())
        Files::SetDataFolder(options.dataDir);
    // This must follow the choice of folder, since it locks whatever folder is current, and
    // precede the embedded server, which keeps its data inside that folder.
    LockDataFolder();
    const auto hostSettings = Host::HostSettings::Load();
    const QString services = ChooseServers(options);
    if (options.tv)
        ClientConfig::LaunchValues["TVMode"] = true;

    OpenWindow(options);
    _host = std::make_unique<Host::DesktopHost>(hostSettings, services, options.tv);
    // The bridge gets a plain pointer while `_host` keeps ownership, so the destructor has to
    // clear it before the members are freed.
    GameClient::NativeModule::SetRuntime(_host.get());
    UI::ModMenu::LoadScene();
    _stage->Window().show();
}

Application::~Application() {
    _stage->UnloadScene();
    GameClient::Client::Destroy();
    Tessel::ZentaCenter::ZentaCenter::Shutdown();
    UI::Utils::OverrideNetIsConnect(std::nullopt);
    UI::Services::Unload();
    UI::ModMenu::passUpdateTime = 0;
    UI::MainBoard::showFeedbackPoint = UI::GuideBtnShow::showGuide = false;
    GameClient::NativeModule::SetRuntime(nullptr);
    GameClient::TolvoLogin::Reset();
    ClientConfig::LaunchValues = {};
    UI::ChooseFieldDialog::CurField = 0;
    UI::RequestPraiseDialog::winCount = 0;
    UI::RankMatchDialog::ForgetSettlement();
}

int Application::Run() {
    _stage->Run();
    return QGuiApplication::exec();
}

void Application::LockDataFolder() {
    // The result of `mkpath` needs no check: if the folder could not be made, the lock file cannot
    // be created either, and the failure is reported below.
    const QString folder = Files::DataFolder();
    QDir().mkpath(folder);
    _dataLock = std::make_unique<QLockFile>(folder + "/game.lock");
    // Only the death of its holder frees the lock, never its age.
    _dataLock->setStaleLockTime(0);
    if (_dataLock->tryLock())
        return;

    // `LockFailedError` means that another process holds the lock. Other errors mean that the file
    // could not be created.
    const bool inUse = _dataLock->error() == QLockFile::LockFailedError;
    throw std::runtime_error(Format(inUse ? "The data folder {0} is in use by another game."
                                          : "Cannot write to the data folder {0}.",
                                    folder)
                                 .toStdString());
}

// Takes its own copy of the options to fill in the gaps. One embedded server covers whichever
// address is missing, and none starts when both are given. The services address is returned for
// the host.
QString Application::ChooseServers(Options options) {
    if (options.server.isEmpty() || options.services.isEmpty()) {
        _server =
            std::make_unique<Server::EmbeddedServer>(Files::DataFolder() + "/server", &Time::UnixMillis);
        if (options.server.isEmpty())
            options.server = _server->SocketUrl();
        if (options.services.isEmpty())
            options.services = _server->ServicesUrl();
    }
    // Services on this machine can be reached without a network, so the connection check is
    // overridden.
    if (Tessel::Http::WebAddress::IsLoopback(options.services))
        UI::Utils::OverrideNetIsConnect(true);
    ClientConfig::LaunchValues.Merge(
        {{"ServerURL", options.server}, {"ServicesURL", options.services}, {"AccountURL", options.services}});
    return options.services;
}

void Application::OpenWindow(const Options& options) {
    // A size that was not given is an invalid QSize, which selects the default.
    _stage = std::make_unique<Stage>(options.size.isValid() ? options.size : DefaultSize(options.tv));
    QQuickWindow& window = _stage->Window();
    window.setTitle("象棋 Xiangqi");
    window.setMinimumSize({240, 240});
    const Sprite icon = Tessel::Update::UResources::Load<Sprite>("Common/app_icon").value();
    window.setIcon(QPixmap::fromImage(icon.Render({{128, 128}})));
}

} // namespace App

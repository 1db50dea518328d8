#pragma once

#include "client/net/rpc/RPCReq.h"
#include "framework/ui/stack/UIBehaviour.h"
#include "framework/ui/stack/UIGroup.h"
#include "game/model/DeskInfo.h"
#include "game/model/GameInfo.h"
#include "table/screens/OnlineGamePanel.h"
#include "table/screens/PlayerInfoItem.h"
#include "toolkit/widgets/Label.h"

#include <QPointer>

namespace Game {
class Qiyo;
}

namespace UI {

/// A server desk seen by a spectator: both players on their plates, the game as the server plays it, how
/// many watch, and the spectators' chat. Nothing on it moves a piece.
class WatchBoard : public Lumo::SingleUiBehaviour<WatchBoard> {
    Q_OBJECT
    Q_PROPERTY(Game::Qiyo* chess MEMBER chess REQUIRED)
    Q_PROPERTY(UI::PlayerInfoItem* playerInfoItemTop MEMBER playerInfoItemTop REQUIRED)
    Q_PROPERTY(UI::PlayerInfoItem* playerInfoItemBottom MEMBER playerInfoItemBottom REQUIRED)
    Q_PROPERTY(UI::OnlineGamePanel* onlinePanel MEMBER onlinePanel REQUIRED)
    Q_PROPERTY(Toolkit::Label* watchCount MEMBER watchCount REQUIRED)
    Q_PROPERTY(Toolkit::Label* modeTitle MEMBER modeTitle)

public:
    /// Null while no desk is watched.
    static inline QPointer<Lumo::UIGroup> Group;

    static void Show(std::shared_ptr<Game::GameInfo> gameInfo, Game::DeskInfo deskInfo);
    /// Asks to watch a live desk, and shows it when the server lets the player in. Without a mode, the
    /// desk's own is taken.
    static void EnterWatch(int deskId, std::optional<Game::OnlineGameMode> mode = std::nullopt);
    /// The watched desk's mode, as statistics name it; empty while none is watched.
    static QString ModeName();

    void OnUIShowArgs(std::shared_ptr<Game::GameInfo> gameInfo, Game::DeskInfo deskInfo);
    void OnUIShow() override;
    void OnUIClose() override;
    void OnUIResume(bool fromCover) override;

    /// Asks whether to stop watching, and goes back once the server has heard it.
    Q_INVOKABLE void OnBackClick();
    Q_INVOKABLE void OnCollectClick();
    /// Asking others to watch too is not offered yet: a tip tells so.
    Q_INVOKABLE void OnInviteClick();

    // The desk's pushes to its spectators.
    void OnPlayerJoin(const Tessel::RPC::RPCReq& req);
    void OnPlayerLeave(const Tessel::RPC::RPCReq& req);
    void OnPlayerChangeReady(const Tessel::RPC::RPCReq& req);
    void OnPlayerConnect(const Tessel::RPC::RPCReq& req);
    void OnPlayerDisconnect(const Tessel::RPC::RPCReq& req);
    void OnStart(const Tessel::RPC::RPCReq& req);
    void OnWatchMsg(const Tessel::RPC::RPCReq& req);
    void OnWatcherChange(const Tessel::RPC::RPCReq& req);
    void Reset(const Tessel::RPC::RPCReq& req);

    std::shared_ptr<Game::GameInfo> gameInfo;
    std::optional<Game::DeskInfo> deskInfo;
    /// The question whether to leave is open.
    bool isShowDialog = false;
    PlayerInfoItem* playerInfoItemTop = nullptr;
    PlayerInfoItem* playerInfoItemBottom = nullptr;
    OnlineGamePanel* onlinePanel = nullptr;

private:
    void OnEnable() override;
    void RegisterRoutes();
    /// Both sides' moves come from the server, whatever the desk's state.
    void WatchBothSides();
    /// The plate of the side a push names: red below, black above. Throws for any other side.
    PlayerInfoItem* PlateOfSide(const Tessel::RPC::RPCReq& req) const;
    void ShowWatchers(int count);

    Game::Qiyo* chess = nullptr;
    Toolkit::Label* watchCount = nullptr;
    Toolkit::Label* modeTitle = nullptr;
    bool _routed = false;
};

} // namespace UI

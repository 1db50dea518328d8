/*
 * Takes the game's one scene from the splash to the start screen and then serves as the stack on
 * which screens open. Control runs from Awake through Start to OnClientInited, where each step
 * waits for a callback set up by the one before. The same object is the updater's listener: its
 * answers move hasPatch from None through Downloading to Ready, and RestartIfUpdate acts on Ready
 * alone. Ins and MainBoard::InMainBoard are static and would outlive the scene, so the destructor
 * resets them.
 */
#include "client/core/ModMenu.h"

#include "client/account/UpgradeOldVersion.h"
#include "client/core/Client.h"
#include "client/core/ClientConfig.h"
#include "client/core/Defines.h"
#include "client/core/Services.h"
#include "client/menu/MainBoard.h"
#include "client/menu/StartBoard.h"
#include "client/net/DisconnectDialog.h"
#include "client/net/NetworkModule.h"
#include "framework/store/PrefstoreAES.h"
#include "framework/store/UpdateManager.h"
#include "framework/text/LResources.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "framework/text/TextFontReassign.h"
#include "framework/ui/focus/FocusManager.h"
#include "platform/bridge/NativeModule.h"
#include "shop/model/AdsModule.h"
#include "social/model/PlayerModule.h"
#include "toolkit/FrameLoop.h"
#include "toolkit/Stage.h"
#include "toolkit/Time.h"

namespace UI {

using namespace Tessel::Localization;
using namespace Toolkit;
using GameClient::Client;
using GameClient::NativeModule;
using Tessel::Update::UpdateManager;

static const QmlType<ModMenu> qmlType("ModMenu");

namespace {

// A stored choice wins over the system's language. Text that does not parse counts as unkonwn, the
// same as a choice that was never made, and leads on to the system's language.
LanguageEnum ChooseLanguage() {
    const QString stored = Tessel::Security::PrefstoreAES::GetString("lang");
    const LanguageEnum chosen = ParseLanguage(stored, Qt::CaseInsensitive).value_or(LanguageEnum::unkonwn);
    if (chosen != LanguageEnum::unkonwn)
        return chosen;

    const LanguageEnum system = Localization::SystemLang();
    // A French system gets English, while a stored fr has already been returned above and stands.
    return system == LanguageEnum::unkonwn || system == LanguageEnum::fr ? LanguageEnum::en : system;
}

/// Chinese faces set Latin punctuation full width, so Latin scripts get the plain font instead.
QString LatinFont(const QString& path) {
    // The match is case-sensitive and looks at the whole path, so "font/lishu.ttf" loads Arial.ttf
    // while "font/LiShu.ttf" is loaded as it is.
    const bool chinese = path.contains("lishu") || path.contains("zhunYuan") || path.contains("zuyuan");
    return TextFontReassign::Load(chinese ? "Arial.ttf" : path);
}

void LoadLanguage() {
    const LanguageEnum language = ChooseLanguage();
    Localization::Init(language);
    LString::Load_UITevloText();
    LString::Load_ClientScriptText();
    LString::Load_KeruText();
    // Other languages must clear the hook, not just leave it: it is shared by the whole program
    // and would keep LatinFont from an earlier start in English or Vietnamese.
    TextFontReassign::onFontReq =
        language == LanguageEnum::en || language == LanguageEnum::vi ? &LatinFont : nullptr;
}

} // namespace

void ModMenu::LoadScene() {
    Stage::Ins->LoadScene(Tessel::Update::UResources::Load<Template>("UI/Menu").value());
}

ModMenu::~ModMenu() {
    Ins = nullptr;
    MainBoard::InMainBoard = false;
    LocalizedDict::Ins().UnLoad();
}

void ModMenu::Awake() {
    // By the next frame the rest of the scene is awake too, and the splash has been drawn.
    NextFrame({this, [this] {
                   try {
                       Start();
                   } catch (const std::exception& error) {
                       // The label lies on the splash, so this works only until OnClientInited
                       // removes both. The error is thrown on afterwards, so showing it does not
                       // swallow it.
                       ShowIfAny(_failure, LocalizedUtil::t(LString::START_FAILED, error.what()));
                       throw;
                   }
               }});
}

void ModMenu::Start() {
    LoadLanguage();
    Client* client = Client::Create();
    // TVMode and VersionCode are read before Init is called, so the configuration must hold them
    // as soon as Create returns.
    Tessel::Focus::FocusManager::Ins->SetEnable(client->Config->TVMode);
    UpdateManager::Ins().Init(client->Config->VersionCode, false);
    client->Init({this, [this] { OnClientInited(); }});
    GameClient::NetworkModule::EvtDisconnect.Register({this, [this] { onDisconnect(); }});
}

void ModMenu::OnClientInited() {
    // What an older app left is taken over at the first login, which can only follow.
    _oldVersion = std::make_unique<GameClient::UpgradeOldVersion>();
    // The pointer is cleared in the same step, so nothing can reach the splash once it is given
    // up. The failure label goes with it, hence the next line.
    Destroy(std::exchange(loading, nullptr));
    _failure = nullptr;
    // MainBoard reads Services::Rank without a null test, so the services must exist before any
    // screen can lead there.
    Services::LoadServices();
    StartBoard::Show();
    CheckUpdateIfNeed();
    Stage::Ins->OnPause.Add({this, [this](bool paused) {
                                 // While passUpdateTime is 0 no check has passed yet: the first
                                 // may still be open or have found an update, and coming back to
                                 // the app does not ask a second time.
                                 if (!paused && passUpdateTime != 0)
                                     CheckUpdateIfNeed();
                             }});
}

void ModMenu::BackTo(Lumo::UIGroup* group, bool destroy) {
    // MainBoard::Group is null while that board is closed, which leaves the start screen as the
    // last resort.
    if (!Groups().contains(group))
        group = MainBoard::Group ? MainBoard::Group : StartBoard::Group;
    // Without even a start screen, the client is still behind the splash.
    if (group)
        MenuStack::BackTo(group, destroy);
}

void ModMenu::ShowBanner() {
    if (Client::Ins)
        Client::Ins->Ads->ShowBanner();
}

void ModMenu::HideBanner() {
    if (Client::Ins)
        Client::Ins->Ads->HideBanner();
}

void ModMenu::onDisconnect() {
    // Further disconnects during the wait are swallowed here, so three in a row still lead to one
    // dialog at most.
    if (std::exchange(isShowDisconnect, true))
        return;
    Delay(GameClient::Defines::ReconnectSecond,
          {this, [this] {
               // The flag falls before the test, so the next loss starts a wait of its own whether
               // or not a dialog opens now.
               isShowDisconnect = false;
               if (!Client::Ins->Network->IsLogin() && !Client::Ins->Player->LoginOut)
                   DisconnectDialog::Show();
           }});
}

void ModMenu::CheckUpdateIfNeed() {
    constexpr qint64 checkInterval = 3 * 3600;
    // With passUpdateTime at 0 the difference is the whole Unix time, so the first call gets
    // through. After a pass, 10800 seconds are still too few and 10801 are enough.
    if (Time::UnixSeconds() - passUpdateTime <= checkInterval)
        return;

    const GameClient::ClientConfig& config = *Client::Ins->Config;
    const JObject identity{{"appId", config.ZentaAppID},
                           {"pkgType", NativeModule::GetPkgType()},
                           {"udid", NativeModule::GetDeviceID()}};
    UpdateManager::Ins().CheckUpdate(config.CheckUpdateURL(), identity, this, this);
}

void ModMenu::RestartIfUpdate() {
    // OnPassUpdate calls this when a patch becomes ready, and MainBoard::OnUIResume when the board
    // returns to the front. A patch that became ready while the board was closed stays Ready until
    // such a call.
    if (hasPatch != PatchState::Ready || !MainBoard::InMainBoard)
        return;
    Client::Ins->RestartGame();
    hasPatch = PatchState::None;
}

void ModMenu::OnPassUpdate() {
    passUpdateTime = Time::UnixSeconds();
    // A pass during Downloading means that the patch has arrived. From None it only stamps the
    // time, and RestartIfUpdate then does nothing.
    if (hasPatch == PatchState::Downloading)
        hasPatch = PatchState::Ready;
    RestartIfUpdate();
}

void ModMenu::OnFindMainUpdate(const QString&) {
    UpdateManager::Ins().GoToMainUpdate();
}

void ModMenu::OnFindPatchUpdate(const QString& info, float size) {
    Log::Info("Find patch: {0}, {1}", info, size);
    // This is set before the updater goes on, because a pass reported from within that call would
    // otherwise find None and the restart would not follow.
    hasPatch = PatchState::Downloading;
    UpdateManager::Ins().GotoPatchUpdate();
}

void ModMenu::OnError(const QString& error) {
    // passUpdateTime stays as it was, so an error does not start a new three-hour wait.
    Log::Error("热更新出错: {0}", error);
}

} // namespace UI

#include "client/core/ModMenu.h"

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
#include "shop/model/AdsModule.h"
#include "social/model/PlayerModule.h"
#include "toolkit/FrameLoop.h"
#include "toolkit/Stage.h"

namespace UI {

using namespace Tessel::Localization;
using namespace Toolkit;
using GameClient::Client;

static const QmlType<ModMenu> qmlType("ModMenu");

namespace {

LanguageEnum ChooseLanguage() {
    const QString stored = Tessel::Security::PrefstoreAES::GetString("lang");
    const LanguageEnum chosen = ParseLanguage(stored, Qt::CaseInsensitive).value_or(LanguageEnum::unkonwn);
    if (chosen != LanguageEnum::unkonwn)
        return chosen;

    const LanguageEnum system = Localization::SystemLang();
    return system == LanguageEnum::unkonwn || system == LanguageEnum::fr ? LanguageEnum::en : system;
}

/// Chinese faces set Latin punctuation full width, so Latin scripts get the plain font instead.
QString LatinFont(const QString& path) {
    const bool chinese = path.contains("lishu") || path.contains("zhunYuan") || path.contains("zuyuan");
    return TextFontReassign::Load(chinese ? "Arial.ttf" : path);
}

void LoadLanguage() {
    const LanguageEnum language = ChooseLanguage();
    Localization::Init(language);
    LString::Load_UITevloText();
    LString::Load_ClientScriptText();
    LString::Load_KeruText();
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
                       ShowIfAny(_failure, LocalizedUtil::t(LString::START_FAILED, error.what()));
                       throw;
                   }
               }});
}

void ModMenu::Start() {
    LoadLanguage();
    Client* client = Client::Create();
    Tessel::Focus::FocusManager::Ins->SetEnable(client->Config->TVMode);
    Tessel::Update::UpdateManager::Ins().Init(client->Config->VersionCode, false);
    client->Init({this, [this] { OnClientInited(); }});
    GameClient::NetworkModule::EvtDisconnect.Register({this, [this] { onDisconnect(); }});
}

void ModMenu::OnClientInited() {
    Destroy(std::exchange(loading, nullptr));
    _failure = nullptr;
    Services::LoadServices();
    StartBoard::Show();
}

void ModMenu::BackTo(Lumo::UIGroup* group, bool destroy) {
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
    if (std::exchange(isShowDisconnect, true))
        return;
    Delay(GameClient::Defines::ReconnectSecond,
          {this, [this] {
               isShowDisconnect = false;
               if (!Client::Ins->Network->IsLogin() && !Client::Ins->Player->LoginOut)
                   DisconnectDialog::Show();
           }});
}

} // namespace UI

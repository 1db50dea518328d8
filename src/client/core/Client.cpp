/*
 * Builds, starts, pauses and takes down the root object through which the client reaches its
 * modules. Create makes the instance; Init then fills the module list, initialises the modules in
 * a chain of callbacks and sets Inited at its end. Pauses, the countdown and the restart all work
 * on that instance. Destroy ends owned work first, then destroys the modules and clears Ins, after
 * which Create can begin anew.
 */
#include "client/core/Client.h"

#include "client/account/LoginModule.h"
#include "client/core/ClientConfig.h"
#include "client/core/DataModule.h"
#include "client/core/EventModule.h"
#include "client/core/ModMenu.h"
#include "client/core/NotifyMark.h"
#include "client/core/TimerModule.h"
#include "client/net/NetworkModule.h"
#include "endgame/model/EndGameModule.h"
#include "framework/store/AsyncExt.h"
#include "framework/store/Utils.h"
#include "framework/text/Localization.h"
#include "online/model/StallModule.h"
#include "platform/analytics/AnalytcsModule.h"
#include "platform/bridge/NativeModule.h"
#include "platform/notifications/NotificationModule.h"
#include "rewards/model/ActivityModule.h"
#include "rewards/model/BrakoModule.h"
#include "rewards/model/LuckyTurnModule.h"
#include "rewards/model/OnlineGiftModule.h"
#include "rewards/model/SignModule.h"
#include "rewards/model/TimeBoxModule.h"
#include "shop/model/AdsModule.h"
#include "shop/model/FirstPayModule.h"
#include "shop/model/FlashSalesModule.h"
#include "shop/model/IAPModule.h"
#include "shop/model/ShopModule.h"
#include "shop/model/VipModule.h"
#include "social/model/BagModule.h"
#include "social/model/FriendModule.h"
#include "social/model/IconModule.h"
#include "social/model/ItemModule.h"
#include "social/model/PlayerModule.h"
#include "social/model/SkinModule.h"
#include "social/model/WordFilterModule.h"
#include "toolkit/FrameLoop.h"
#include "toolkit/Stage.h"

namespace GameClient {

using namespace Toolkit;

Client::Client() : Config(ClientConfig::Load()), RootNotifyMark(std::make_unique<NotifyMark>()) {}

// Defined here, where the types held by the unique_ptr members are complete, as deleting them
// requires.
Client::~Client() = default;

Client* Client::Create() {
    Destroy();
    return Ins = new Client;
}

void Client::Destroy() {
    if (!Ins)
        return;

    // No reply or event may reach a module once another has been destroyed.
    Ins->EndOwnedWork();
    for (const auto& module : Ins->modList)
        module->EndOwnedWork();
    // One guard spans the whole loop: if a module throws, the Destroy calls after it are skipped,
    // but the delete below still runs.
    Guard([] {
        for (const auto& module : Ins->modList)
            module->Destroy();
    });
    // Ins is cleared before the destructor starts, so an event handle used from a module's
    // destructor finds no client and does nothing.
    delete std::exchange(Ins, nullptr);
}

template <class Module>
void Client::AddModule(Module*& field) {
    // The list owns the module and the field merely points to it. Growing the vector moves the
    // unique_ptr, not the module, so the pointer stays valid.
    auto module = std::make_unique<Module>();
    field = module.get();
    modList.push_back(std::move(module));
}

// The order matters: a module may rely on those before it being initialised.
void Client::AddModules() {
    AddModule(data);
    AddModule(stall);
    AddModule(Native);
    AddModule(Event);
    AddModule(Ads);
    AddModule(Analytcs);
    AddModule(Network);
    AddModule(Login);
    AddModule(Notification);
    AddModule(WordFilter);
    AddModule(Timer);
    AddModule(Icon);
    AddModule(Player);
    AddModule(Friend);
    AddModule(Item);
    AddModule(TimeBox);
    AddModule(Bag);
    AddModule(Shop);
    AddModule(IAP);
    AddModule(FirstPay);
    AddModule(FlashSales);
    AddModule(Skin);
    AddModule(OnlineGift);
    AddModule(LuckyTurn);
    AddModule(VIP);
    AddModule(EndGame);
    AddModule(Activity);
    AddModule(Sign);
    AddModule(Brako);
}

namespace {

// Without them the modules have no tables, and each makes do.
JObject LoadTables(const QString& name) {
    try {
        if (const JToken tables = UI::Utils::GetLocalJson(name); tables.IsObject())
            return tables.AsObject();
        Log::Warning("The tables {0} are not an object", name);
    } catch (const std::exception& error) {
        Log::Warning("The tables {0} cannot be read: {1}", name, QString::fromUtf8(error.what()));
    }
    return {};
}

} // namespace

void Client::Init(Callback<> cb) {
    Log::Info("客户端开始初始化");
    AddModules();
    Stage::Ins->OnPause.Add({this, [this](bool paused) { OnApplicationPause(paused); }});

    using Tessel::Localization::Localization;
    const JObject db = LoadTables(Format("{0}/Data", LanguageName(Localization::Language())));

    std::vector<BaseModule*> modules;
    for (const auto& module : modList)
        modules.push_back(module.get());
    AsyncExt::ForEachAsync(
        modules,
        [this, db](BaseModule* module, std::function<void()> next) {
            // A module that holds on to `next` while it waits for a reply holds up all those after
            // it. Init may have returned by then, hence the lambda's own copy of `db`.
            module->Init(db, {this, next});
        },
        [this, cb] {
            for (const auto& module : modList)
                module->Ready();
            Log::Info("客户端初始化结束");
            cb();
            // Set after `cb` returns, so IsInited() is still false while `cb` runs.
            Inited = true;
        });
}

void Client::OnApplicationPause(bool paused) {
    // The handler is added before the modules are initialised, so an early pause must not reach
    // them.
    if (!Inited)
        return;
    if (paused) {
        Analytcs->OnEnd();
        Notification->Register();
    } else {
        Analytcs->OnStart();
        Notification->Clean();
    }
}

void Client::TurnDownAdsTime() {
    // Without this a second login would leave two timers running, and each second would count
    // twice.
    _countdown.End();
    Repeat(1, 1, {_countdown, [this] { AdsTime(); }});
}

// It ticks on at zero, because more time can be gained without another login.
void Client::AdsTime() {
    if (Player->RemoveAdv > 0)
        --Player->RemoveAdv;
    if (VIP->IsVip())
        --VIP->Info->DurationTime;
}

void Client::RestartGame() {
    // Waiting a frame lets the caller return before the client is deleted. The lambda captures
    // nothing, because Destroy deletes this client before the last call.
    NextFrame({this, [] {
                   Stage::Ins->UnloadScene();
                   Destroy();
                   UI::ModMenu::LoadScene();
               }});
}

} // namespace GameClient

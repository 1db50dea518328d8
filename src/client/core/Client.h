#pragma once

#include "toolkit/Callback.h"

#include <memory>
#include <vector>

// Only declared, so that a change to one module rebuilds just the files that use it.
class DataModule;

namespace GameClient {

class ActivityModule;
class AdsModule;
class AnalytcsModule;
class BagModule;
class BrakoModule;
class BaseModule;
class ClientConfig;
class EndGameModule;
class EventModule;
class FriendModule;
class IconModule;
class ItemModule;
class LoginModule;
class LuckyTurnModule;
class NativeModule;
class NetworkModule;
class NotificationModule;
class NotifyMark;
class OnlineGiftModule;
class PlayerModule;
class ShopModule;
class IAPModule;
class FirstPayModule;
class FlashSalesModule;
class SignModule;
class SkinModule;
class StallModule;
class TimeBoxModule;
class TimerModule;
class VipModule;
class WordFilterModule;

/// The root of the client: the configuration and the modules. A restart makes a new one.
class Client final : public Toolkit::Owning {
public:
    /// Null before `Create` and after `Destroy`.
    static inline Client* Ins = nullptr;

    static Client* Create();
    /// Destroys the modules, in list order, and the root. The scene must be gone by then.
    static void Destroy();
    static bool IsInited() { return Ins && Ins->Inited; }

    /// Adds the modules, initialises them one after another, readies them, and calls `cb`.
    void Init(Toolkit::Callback<> cb);

    /// In the next frame, takes the scene and the client down and starts again from the splash.
    void RestartGame();

    /// Starts, or starts anew, counting the ad-free and the VIP seconds down. Each login calls it.
    void TurnDownAdsTime();

    bool Inited = false;
    const std::unique_ptr<ClientConfig> Config;
    /// The root of the tree of red points.
    const std::unique_ptr<NotifyMark> RootNotifyMark;

    DataModule* data = nullptr;
    StallModule* stall = nullptr;
    NativeModule* Native = nullptr;
    EventModule* Event = nullptr;
    AdsModule* Ads = nullptr;
    AnalytcsModule* Analytcs = nullptr;
    NetworkModule* Network = nullptr;
    LoginModule* Login = nullptr;
    NotificationModule* Notification = nullptr;
    WordFilterModule* WordFilter = nullptr;
    TimerModule* Timer = nullptr;
    IconModule* Icon = nullptr;
    PlayerModule* Player = nullptr;
    FriendModule* Friend = nullptr;
    ItemModule* Item = nullptr;
    TimeBoxModule* TimeBox = nullptr;
    BagModule* Bag = nullptr;
    ShopModule* Shop = nullptr;
    IAPModule* IAP = nullptr;
    FirstPayModule* FirstPay = nullptr;
    FlashSalesModule* FlashSales = nullptr;
    SkinModule* Skin = nullptr;
    OnlineGiftModule* OnlineGift = nullptr;
    LuckyTurnModule* LuckyTurn = nullptr;
    VipModule* VIP = nullptr;
    EndGameModule* EndGame = nullptr;
    ActivityModule* Activity = nullptr;
    SignModule* Sign = nullptr;
    BrakoModule* Brako = nullptr;

private:
    Client();
    ~Client();

    void OnApplicationPause(bool paused);
    void AdsTime();
    void AddModules();
    template <class Module>
    void AddModule(Module*& field);

    std::vector<std::unique_ptr<BaseModule>> modList;
    Toolkit::Lifetime _countdown{this};
};

} // namespace GameClient

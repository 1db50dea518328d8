#pragma once

#include "toolkit/Callback.h"

#include <vector>

class RankService;

namespace UI {

class AdService;

class IOnlyLoadService {
public:
    virtual ~IOnlyLoadService() = default;
    /// At the end of every start-up. A restart keeps the service, but brings a new client to attach to.
    virtual void Load() = 0;
};

class IService : public IOnlyLoadService {
public:
    /// When the app is paused and when it quits.
    virtual void Save() = 0;
};

/// The services that, unlike modules, outlast a restart. They are null until the first start-up ends.
class Services {
public:
    static void LoadServices();
    static void SaveServices();
    /// When the application ends.
    static void Unload();

    static inline std::shared_ptr<AdService> Ad;
    static inline std::shared_ptr<RankService> Rank;

private:
    template <class Service>
    static void AddService(std::shared_ptr<Service>& field);

    /// Those that have something to save.
    static inline std::vector<IService*> ServiceList;
};

} // namespace UI

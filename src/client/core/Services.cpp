/*
 * Creates the services once, loads them again at the end of every start-up, and saves them on
 * pause and on quit.
 */
#include "client/core/Services.h"

#include "client/core/Client.h"
#include "online/model/RankService.h"
#include "shop/model/AdService.h"
#include "toolkit/Stage.h"

namespace UI {

using GameClient::Client;
using Toolkit::Stage;

template <class Service>
void Services::AddService(std::shared_ptr<Service>& field) {
    // After a restart the field is still set, so the object and its place in ServiceList stay and
    // only Load runs again.
    if (!field) {
        field = std::make_shared<Service>();
        if constexpr (std::derived_from<Service, IService>)
            ServiceList.push_back(field.get());
    }
    field->Load();
}

void Services::LoadServices() {
    AddService(Ad);
    AddService(Rank);

    // The handlers belong to the present client and end with it, so a restart does not save twice.
    Stage::Ins->OnQuit.Add({Client::Ins, &SaveServices});
    Stage::Ins->OnPause.Add({Client::Ins, [](bool paused) {
                                 if (paused)
                                     SaveServices();
                             }});
}

void Services::SaveServices() {
    for (IService* service : ServiceList)
        service->Save();
}

void Services::Unload() {
    // The list holds bare pointers, so it is emptied before the services are released.
    ServiceList.clear();
    Ad = nullptr;
    Rank = nullptr;
}

} // namespace UI

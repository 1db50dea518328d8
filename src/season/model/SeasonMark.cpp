/*
 * Returns one lasting mark, set afresh from the rank service at every call.
 */
#include "season/model/SeasonMark.h"

#include "client/core/Services.h"
#include "online/model/RankService.h"

namespace GameClient {

NotifyMark& SeasonMark() {
    static NotifyMark mark;
    mark.ChangeNotify(UI::Services::Rank->ShowRedPoint());
    return mark;
}

} // namespace GameClient

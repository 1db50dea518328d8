/*
 * Handles the button for the channel's coins as a row of checks, each of which may end the click.
 * The player must be logged in, the build must be the channel's, and the reward must still be
 * there to take. An account already marked as connected is rewarded at once; otherwise a dialog
 * leads to the native connection, whose confirmed answer sets the mark and then asks for the
 * reward.
 */
#include "rewards/screens/ChannelReward.h"

#include "client/core/Client.h"
#include "client/core/ClientConfig.h"
#include "client/menu/MenuEntry.h"
#include "client/net/NetworkModule.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "framework/ui/dialogs/BigCommonDialog.h"
#include "framework/ui/dialogs/CommonTip.h"
#include "platform/bridge/NativeModule.h"
#include "rewards/model/BrakoModule.h"

namespace UI {

using GameClient::Client;

// Only the channel's build has it.
static const MenuEntry menuEntry({.Name = "channel",
                                  .Place = MenuPlace::Offers,
                                  .Order = 50,
                                  .Key = "MAIN_BOARD_CHANNEL",
                                  .Icon = "share",
                                  .Open = [] { OnbrakoClick(); },
                                  .Shown = [] { return Client::Ins->Brako->IsBrako(); }});

void OnbrakoClick() {
    GameClient::BrakoModule& brako = *Client::Ins->Brako;
    // Login is checked first, so a player who is not logged in gets the tip whatever the other
    // checks would say.
    if (!Client::Ins->Network->IsLogin()) {
        CommonTip::Show(LocalizedUtil::t(LString::BRAKO_NEED_LOGIN));
        return;
    }
    // The coins are for connecting the channel's account, which only the channel's build can do.
    if (!brako.IsBrako())
        return;
    // With nothing to take, the dialog gets an empty callback, so no connection can start from it.
    if (!brako.CanGet()) {
        BigCommonDialog::Show(false, {});
        return;
    }
    if (Client::Ins->Config->IsConnectSNS) {
        brako.GetReward();
        return;
    }
    BigCommonDialog::Show(true, {&brako, [&brako] {
                                     Client::Ins->Native->ConnectSNS(
                                         "brako", {&brako, [&brako](const std::optional<JObject>& answer) {
                                                       // Only a connection that the answer confirms.
                                                       if (!answer || !(*answer)["Status"].OptBool())
                                                           return;
                                                       // From now on a click takes the direct path above,
                                                       // without the dialog, even if this request for the
                                                       // reward brings nothing.
                                                       Client::Ins->Config->IsConnectSNS = true;
                                                       brako.GetReward();
                                                   }});
                                 }});
}

} // namespace UI

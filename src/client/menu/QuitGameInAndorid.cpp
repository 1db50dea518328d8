#include "client/menu/QuitGameInAndorid.h"

#include "client/core/Client.h"
#include "client/core/ClientConfig.h"
#include "framework/text/LString.h"
#include "framework/text/LocalizedUtil.h"
#include "framework/ui/dialogs/CommonDialog.h"
#include "platform/bridge/NativeModule.h"
#include "toolkit/FrameLoop.h"
#include "toolkit/Stage.h"

namespace UI {

using namespace Toolkit;
using GameClient::Client;

static const QmlType<QuitGameInAndorid> qmlType("QuitGameInAndorid");

void QuitGameInAndorid::OnPointerClick() {
    if (isBeCover || isShowDialog)
        return;
    if (Client::Ins->Config->SupportQuit) {
        Client::Ins->Native->Quit();
        return;
    }
    isShowDialog = true;
    CommonDialog::Confirm(LocalizedUtil::t(LString::Quit_Game), {this, [] { Stage::Ins->Window().close(); }});
}

void QuitGameInAndorid::OnUIPause(bool) {
    _uncovering.End();
    isBeCover = true;
}

void QuitGameInAndorid::OnUIResume(bool) {
    // However the question was closed, by its buttons or by a logout, it may be asked again.
    isShowDialog = false;
    // The key that closed the screen above must not also reach this one.
    NextFrame({_uncovering, [this] { isBeCover = false; }});
}

} // namespace UI

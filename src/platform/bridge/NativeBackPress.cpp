/*
 * Checks every frame while enabled whether Escape was released, and then asks the native module to
 * quit.
 */
#include "platform/bridge/NativeBackPress.h"

#include "client/core/Client.h"
#include "platform/bridge/NativeModule.h"
#include "toolkit/FrameLoop.h"
#include "toolkit/Input.h"

namespace GameClient {

static const Toolkit::QmlType<NativeBackPress> qmlType("NativeBackPress");

void NativeBackPress::OnEnable() {
    const auto update = [] {
        // Client::Ins is tested at each release, because it can be null at that moment.
        if (NativeModule::IsAndroid() && Toolkit::Input::WasReleased(Qt::Key_Escape) && Client::Ins)
            Client::Ins->Native->Quit();
    };
    Toolkit::EveryFrame({WhileEnabled(), update});
}

} // namespace GameClient

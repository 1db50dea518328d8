/*
 * A click asks the native module to connect, a success is stored as a preference, and the button
 * takes its look from that preference when it next awakes.
 */
#include "platform/bridge/SNSButton.h"

#include "client/core/Client.h"
#include "framework/store/PrefstoreAES.h"
#include "framework/ui/dialogs/CommonTip.h"
#include "framework/ui/widgets/VelaGrey.h"
#include "platform/bridge/NativeModule.h"

using namespace GameClient;
using Tessel::Security::PrefstoreAES;

static const Toolkit::QmlType<SNSButton> qmlType("SNSButton");

void SNSButton::Awake() {
    snsButton = Toolkit::GetComponent<Toolkit::Button>(Item());
    if (!snsButton)
        throw std::logic_error("SNSButton must be on a button");
    snsButton->onClick.Add({this, [this] { Connect(); }});
    // False greys the button, so the stored success is negated here.
    VelaGrey::SetBtnDisableGrey(snsButton, !PrefstoreAES::GetBool(SnsState));
}

void SNSButton::Connect() {
    // Without a client there is no native module to ask, so the click does nothing.
    if (!Client::Ins)
        return;

    // The connection is remembered even if the button has gone by then.
    const Toolkit::Callback<bool> show(this, [this](bool connected) { OnAnswer(connected); });
    const auto onAnswer = [show](NativeAnswer answer) {
        // A missing answer counts as a failure, just like one without a true Status.
        const bool connected = answer && (*answer)["Status"].OptBool();
        if (connected)
            PrefstoreAES::SetBool(SnsState, true);
        show(connected);
    };
    Client::Ins->Native->ConnectSNS(snsName, {Client::Ins, onAnswer});
}

void SNSButton::OnAnswer(bool connected) {
    if (connected)
        VelaGrey::SetBtnDisableGrey(snsButton, false);
    else
        UI::CommonTip::Show("Connect Failed");
}

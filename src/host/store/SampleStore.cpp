/*
 * Plays the store for an order: Open shows a dialog with the product and the price, and Pay or
 * Close ends it. Pay asks the platform service over HTTP to mark the order as paid. Both ways lead
 * to Finish, which destroys the dialog and passes the answer to whoever called Open. The pointer
 * `shown` is shared by the static methods and keeps it to one dialog at a time.
 */
#include "host/store/SampleStore.h"

#include "framework/store/HttpManager.h"
#include "framework/store/UResources.h"
#include "framework/text/LString.h"
#include "framework/text/Localization.h"
#include "framework/ui/dialogs/CommonTip.h"
#include "framework/ui/stack/MenuStack.h"
#include "toolkit/FrameLoop.h"

namespace Host {

using namespace Toolkit;

namespace {

const QmlType<SampleStore> qmlType("SampleStore");

QPointer<SampleStore> shown;

} // namespace

// The parameters travel as {"P": ...}, and the reply carries "P" with the result or "E" with an
// error text. A network error wins over whatever body came with it.
void AskPlatform(const QString& services, const QString& action, const JObject& params,
                 Callback<const JToken&, const QString&> onAnswer) {
    const auto onResponse = [onAnswer](const QString& netError, const Tessel::Http::WebRequest& response) {
        const JObject reply = JToken::OptParse(response.Text()).OptObject();
        if (!netError.isEmpty())
            onAnswer({}, netError);
        else if (reply.ContainsKey("P"))
            onAnswer(reply["P"], {});
        else
            onAnswer({}, reply["E"].OptString());
    };
    Tessel::Http::HttpManager::PostRaw(services + "/api/" + action, {{"Content-Type", "application/json"}},
                                       JObject{{"P", params}}.ToJsonString().toUtf8(),
                                       {Process(), onResponse});
}

void SampleStore::Open(const QString& services, const JObject& payData, OnAnswer onAnswer) {
    // A second dialog would take over `shown` and the first would be lost from sight, so a request
    // made meanwhile is answered with nothing.
    if (IsOpen() || payData["orderId"].OptString().isEmpty()) {
        onAnswer(nullptr);
        return;
    }
    const auto made = Tessel::Update::UResources::Load<Template>("UI/SampleStore");
    shown = qobject_cast<SampleStore*>(made.value().Instantiate(UI::MenuStack::Ins->parentItem()));
    shown->_services = services;
    shown->_order = payData;
    shown->_onAnswer = std::move(onAnswer);
    shown->_product->SetText(payData["name"].OptString());
    // The prices that the platform service recorded when it made the order, as the store would show them.
    const bool yuan =
        Tessel::Localization::Localization::Language() == Tessel::Localization::LanguageEnum::zh;
    // At most six significant digits and no trailing zeros: 12.50 reads as 12.5, and 6.00 as 6.
    const QString price = yuan ? "¥" + QString::number(payData["cnPrice"].OptDouble(), 'g', 6)
                               : "$" + QString::number(payData["usPrice"].OptDouble(), 'g', 6);
    shown->_price->SetText(price);
}

bool SampleStore::IsOpen() {
    return shown && !IsDestroyed(shown);
}

void SampleStore::Pay() {
    // Off until the answer comes, so that a second press cannot send the payment twice.
    _buttons->setEnabled(false);
    const JObject params{{"orderId", _order["orderId"]}, {"payToken", _order["ext"]["payToken"]}};
    AskPlatform(_services, "order/pay", params,
                {this, [this](const JToken& paid, const QString& error) {
                     if (paid.OptBool()) {
                         Finish(JObject{{"orderId", _order["orderId"]}, {"paid", true}});
                         return;
                     }
                     // The service may refuse without giving a text, and then a general message
                     // stands in.
                     UI::CommonTip::Show(error.isEmpty() ? LocalizedUtil::t(LString::HOST_SAMPLE_PAY_FAILED)
                                                         : error);
                     Finish(nullptr);
                 }});
}

void SampleStore::Close() {
    Finish(nullptr);
}

void SampleStore::Finish(const JToken& answer) {
    Destroy(this);
    _onAnswer(answer);
}

} // namespace Host

#pragma once

#include "framework/json/Json.h"
#include "toolkit/Callback.h"
#include "toolkit/widgets/Label.h"

namespace Host {

/// The desktop's store: a dialog that says plainly that it is a sample, with the product and the price that
/// the platform service recorded for the order. Pay tells the platform service that the order is paid,
/// with the order's own token; no money moves. It answers the store's caller with the order for a
/// payment, and with nothing otherwise.
class SampleStore : public Toolkit::Node {
    Q_OBJECT
    Q_PROPERTY(Toolkit::Label* product MEMBER _product)
    Q_PROPERTY(Toolkit::Label* price MEMBER _price)
    Q_PROPERTY(QQuickItem* buttons MEMBER _buttons)

public:
    using OnAnswer = Toolkit::Callback<const JToken&>;

    /// Shows it, when the pay data names an order; answers with nothing at once otherwise.
    static void Open(const QString& services, const JObject& payData, OnAnswer onAnswer);
    static bool IsOpen();

    Q_INVOKABLE void Pay();
    Q_INVOKABLE void Close();

private:
    void Finish(const JToken& answer);

    Toolkit::Label* _product = nullptr;
    Toolkit::Label* _price = nullptr;
    QQuickItem* _buttons = nullptr;
    QString _services;
    JObject _order;
    OnAnswer _onAnswer;
};

/// What the host asks of the platform service. A failure answers nothing; pay data and tokens are never
/// logged.
void AskPlatform(const QString& services, const QString& action, const JObject& params,
                 Toolkit::Callback<const JToken&, const QString&> onAnswer);

} // namespace Host

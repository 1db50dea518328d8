#pragma once

#include "toolkit/Component.h"

namespace Lexa {

/// Gives the label it is written in the text of a key, unless the key is empty:
///
///     Label { TextHelper { key: "UI_Close" } }
class TextHelper : public Toolkit::Component {
    Q_OBJECT
    Q_PROPERTY(QString key MEMBER Key WRITE SetKey NOTIFY keyChanged)
    Q_PROPERTY(QString originStringValue MEMBER OriginStringValue)

public:
    /// The text follows a key that is bound to something.
    void SetKey(const QString& key);

    /// Puts `OriginStringValue` into an empty label.
    void DebugRecover();
    void DebugClean();

    QString Key;
    QString OriginStringValue;

signals:
    void keyChanged();

protected:
    void Awake() override;

private:
    void ShowText();

    bool _awake = false;
};

} // namespace Lexa

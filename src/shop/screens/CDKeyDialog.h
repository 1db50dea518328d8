#pragma once

#include "framework/json/Json.h"
#include "framework/ui/stack/UIBehaviour.h"
#include "toolkit/widgets/InputField.h"

namespace UI {

/// Exchanges a code for coins or items. The platform service judges the code; the game server credits
/// what it gives, and this shows the totals that the server then holds.
class CDKeyDialog : public Lumo::UIBehaviour {
    Q_OBJECT
    Q_PROPERTY(Toolkit::InputField* inputField MEMBER inputField REQUIRED)

public:
    static inline const QStringList UINames{"UI/AlphaBG", "UI/CDKeyDialog"};

    static void Show();

    void OnUIShow() override;
    Q_INVOKABLE void OnEnterClick();

    static JObject GetParam(const QString& code);
    /// Applies a result and gives the list of what came, each part starting with a blank; nothing when the
    /// result is no list.
    static std::optional<QString> Take(const JToken& ret);

private:
    Toolkit::InputField* inputField = nullptr;
    /// An answer is awaited: a second press sends nothing.
    bool _sent = false;
};

} // namespace UI

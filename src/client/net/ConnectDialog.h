#pragma once

#include "framework/ui/stack/UIBehaviour.h"
#include "toolkit/Callback.h"
#include "toolkit/widgets/Label.h"

namespace UI {

/// The gate before anything that needs the server. It blocks the screen while the client logs in, and
/// says so when the server keeps it waiting.
class ConnectDialog : public Lumo::UIBehaviour {
    Q_OBJECT
    Q_PROPERTY(Toolkit::Label* trouble MEMBER _trouble REQUIRED)

public:
    /// Runs `onConnect` at once when logged in, else after a login; never, if that fails.
    static void Show(Toolkit::Callback<> onConnect);

    void OnUIShowArgs(const Toolkit::Callback<>& action);
    /// The account screen may open above. Time spent there is no wait for the server.
    void OnUIPause(bool) override { _waiting.End(); }
    void OnUIResume(bool) override { BeginWait(); }

private:
    void BeginWait();
    void ExplainWait();
    void Back();
    void Fail();

    Toolkit::Callback<> onConnect;
    Toolkit::Label* _trouble = nullptr;
    Toolkit::Lifetime _waiting{this};
};

} // namespace UI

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

private:
    void ExplainWait();
    void Back();
    void Fail();

    Toolkit::Callback<> onConnect;
    Toolkit::Label* _trouble = nullptr;
};

} // namespace UI

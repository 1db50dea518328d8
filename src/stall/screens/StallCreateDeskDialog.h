#pragma once

#include "framework/ui/stack/UIBehaviour.h"
#include "stall/model/StallInfo.h"
#include "toolkit/widgets/InputField.h"

namespace UI {

/// The owner's title and notice of the stall.
class StallCreateDeskDialog : public Lumo::UIBehaviour {
    Q_OBJECT
    Q_PROPERTY(Toolkit::InputField* titleText MEMBER titleText REQUIRED)
    Q_PROPERTY(Toolkit::InputField* noticeText MEMBER noticeText REQUIRED)

public:
    static void show(std::shared_ptr<GameClient::StallInfo> info);

    void OnUIShowArgs(std::shared_ptr<GameClient::StallInfo> stall);
    /// Sends both, one after the other, and closes at once; each that the server takes redraws the stall.
    Q_INVOKABLE void ChangeNoticeClick();

    std::shared_ptr<GameClient::StallInfo> info;

private:
    Toolkit::InputField* titleText = nullptr;
    Toolkit::InputField* noticeText = nullptr;
};

} // namespace UI

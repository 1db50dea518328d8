#pragma once

#include "framework/ui/stack/UIBehaviour.h"
#include "toolkit/widgets/Image.h"

namespace UI {

/// Shows the QR code of the page that links a phone to the television's account.
class GuideMobileDialog : public Lumo::UIBehaviour {
    Q_OBJECT
    Q_PROPERTY(Toolkit::Image* imgQRCode MEMBER imgQRCode REQUIRED)

public:
    static void Show();

    void OnUIShow() override;

private:
    Toolkit::Image* imgQRCode = nullptr;
};

} // namespace UI

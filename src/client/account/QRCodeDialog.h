#pragma once

#include "framework/ui/stack/UIBehaviour.h"
#include "toolkit/widgets/Image.h"

namespace UI {

/// A web address as a code for a phone to scan, since a television has no browser.
class QRCodeDialog : public Lumo::UIBehaviour {
    Q_OBJECT
    Q_PROPERTY(Toolkit::Image* imgQRCode MEMBER imgQRCode REQUIRED)

public:
    static void Show(const QString& text);
    void OnUIShowArgs(const QString& text);

private:
    Toolkit::Image* imgQRCode = nullptr;
};

} // namespace UI

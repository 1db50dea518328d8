/*
 * Shows one floating line of text, asking `ModTip` to spawn the tip when there is none yet.
 */
#include "framework/ui/dialogs/CommonTip.h"

#include "framework/ui/dialogs/ModTip.h"
#include "toolkit/Sequence.h"

namespace UI {

using namespace Toolkit;

static const QmlType<CommonTip> qmlType("CommonTip");
// `ModTip` is defined wholly in its header, so its type is registered here beside its user.
static const QmlType<ModTip> modTipType("ModTip");

void CommonTip::Show(const QString& text) {
    if (!Ins && ModTip::Ins)
        ModTip::Ins->Spawn("UI/CommonTip");
    // Checked again, since without a `ModTip` nothing was spawned; the text is then dropped.
    if (Ins)
        Ins->OnShow(text);
}

void CommonTip::OnShow(const QString& text) {
    // Stops the sequence of an earlier tip, whose last step would hide this one too early.
    EndOwnedWork();
    setVisible(true);
    Content->SetText(text);
    CanvasGroup->setOpacity(0);
    Sequence(this).Fade(CanvasGroup, 1, 0.2).Wait(1.2).Fade(CanvasGroup, 0, 0.6).Call([this] {
        setVisible(false);
    });
}

} // namespace UI

#pragma once

#include "framework/ui/stack/EscapeKey.h"
#include "framework/ui/stack/UIBehaviour.h"
#include "toolkit/widgets/Clickable.h"

namespace UI {

/// Written in the root of a screen that has nothing to go back to: there the back key quits the game.
class QuitGameInAndorid : public EscapeKey,
                          public Lumo::IUIStackBehaviour,
                          public Toolkit::IPointerClickHandler {
    Q_OBJECT

public:
    void OnPointerClick() override;
    void OnUIPause(bool cover) override;
    void OnUIResume(bool fromCover) override;

private:
    bool isShowDialog = false;
    bool isBeCover = false;
    Toolkit::Lifetime _uncovering{this};
};

} // namespace UI

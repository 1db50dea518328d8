#pragma once

#include "framework/ui/stack/UIBehaviour.h"
#include "toolkit/Callback.h"

namespace UI {

/// The dialog of the store channel's daily reward: the offer (long), or word that it is taken (short).
class BigCommonDialog : public Lumo::UIBehaviour {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* longContent MEMBER LongContent REQUIRED)
    Q_PROPERTY(QQuickItem* shortContent MEMBER ShortContent REQUIRED)

public:
    /// `onDone` runs after the dialog's button has closed it.
    static void Show(bool isLong, Toolkit::Callback<> onDone);
    void OnUIShowArgs(bool isLong, const Toolkit::Callback<>& onDone);

    Q_INVOKABLE void OnClick();

private:
    QQuickItem* LongContent = nullptr;
    QQuickItem* ShortContent = nullptr;
    Toolkit::Callback<> _onDone;
};

} // namespace UI

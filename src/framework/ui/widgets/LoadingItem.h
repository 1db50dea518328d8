#pragma once

#include "toolkit/widgets/Label.h"

#include <optional>

namespace UI {

/// What stands in a list's place while it has no rows: a line of text under a picture of the reason.
class LoadingItem : public Toolkit::Node {
    Q_OBJECT
    Q_PROPERTY(Toolkit::Label* label MEMBER Text REQUIRED)
    Q_PROPERTY(Look look MEMBER _look NOTIFY lookChanged)

public:
    enum Look { Plain, Loading, Empty, Failed };
    Q_ENUM(Look)

    /// No text, `SetText({})`, hides it; an empty text is still a text.
    void SetText(const std::optional<QString>& text, Look look = Plain);

    Toolkit::Label* Text = nullptr;

signals:
    void lookChanged();

private:
    Look _look = Plain;
};

} // namespace UI

#pragma once

#include "toolkit/Node.h"

namespace Toolkit {

/// A text that C++ can set. The control of the same name draws it.
class Label : public Node {
    Q_OBJECT
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)

public:
    QString Text() const { return _text; }
    void SetText(const QString& text);

signals:
    void textChanged();

private:
    QString _text;
};

/// Shows the label with the text, or hides it when the text is empty. A template may leave it out.
void ShowIfAny(Label* label, const QString& text);

} // namespace Toolkit

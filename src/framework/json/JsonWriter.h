#pragma once

#include <QString>

namespace Tessel::Data::Json {

class JCollection;

/// Up to 7 significant digits of a float or 15 of a double, as 0.5, 3 or 1E+10.
QString GeneralFormat(float value);
QString GeneralFormat(double value);

/// Builds JSON text. It is pure ASCII: every other character is written as an escape.
class JsonWriter {
public:
    enum class Layout { Compact, Indented };

    explicit JsonWriter(Layout layout) : _layout(layout) {}

    void WriteNull() { _text += u"null"; }
    void Write(bool value) { _text += value ? u"true" : u"false"; }
    void Write(int value) { _text += QString::number(value); }
    void Write(qint64 value) { _text += QString::number(value); }
    void Write(float value);
    void Write(double value);
    void Write(const QString& text);
    void Write(const JCollection& collection);

    const QString& Text() const { return _text; }

private:
    void WriteFraction(const QString& digits);
    void BreakLine();

    Layout _layout;
    int _depth = 0;
    QString _text;
};

} // namespace Tessel::Data::Json

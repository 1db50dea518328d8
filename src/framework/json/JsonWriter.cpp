#include "framework/json/JsonWriter.h"

#include "framework/json/JCollection.h"

#include <cmath>

namespace Tessel::Data::Json {

QString GeneralFormat(float value) {
    return QString::number(value, 'G', 7);
}

QString GeneralFormat(double value) {
    return QString::number(value, 'G', 15);
}

// JSON has no infinity and no NaN, and a peer could not read the rest of a text that held one.
void JsonWriter::Write(float value) {
    std::isfinite(value) ? WriteFraction(GeneralFormat(value)) : WriteNull();
}

void JsonWriter::Write(double value) {
    std::isfinite(value) ? WriteFraction(GeneralFormat(value)) : WriteNull();
}

void JsonWriter::WriteFraction(const QString& digits) {
    _text += digits;
    if (!digits.contains('.') && !digits.contains('E'))
        _text += u".0";
}

void JsonWriter::Write(const QString& text) {
    constexpr QStringView escaped = u"\"\\\b\t\n\f\r";
    constexpr QStringView letters = u"\"\\btnfr";
    _text += '"';
    for (const QChar c : text) {
        if (const qsizetype index = escaped.indexOf(c); index >= 0)
            _text.append('\\').append(letters[index]);
        else if (c.unicode() < 32 || c.unicode() >= 127)
            _text.append(u"\\u").append(QString::number(c.unicode(), 16).toUpper().rightJustified(4, '0'));
        else
            _text += c;
    }
    _text += '"';
}

void JsonWriter::Write(const JCollection& collection) {
    const bool isObject = collection.IsObject();
    _text += isObject ? '{' : '[';
    ++_depth;
    bool first = true;
    for (const JToken& child : collection) {
        if (!std::exchange(first, false))
            _text += ',';
        BreakLine();
        if (isObject) {
            Write(child.Name());
            _text += _layout == Layout::Indented ? u": " : u":";
        }
        child.Write(*this);
    }
    --_depth;
    if (!collection.IsEmpty())
        BreakLine();
    _text += isObject ? '}' : ']';
}

void JsonWriter::BreakLine() {
    if (_layout == Layout::Indented)
        _text += '\n' + QString(4 * _depth, ' ');
}

} // namespace Tessel::Data::Json

#include "framework/json/JsonReader.h"

#include "framework/json/Json.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace Tessel::Data::Json {
namespace {

bool IsDigit(char16_t c) {
    return c >= '0' && c <= '9';
}

bool IsBlank(char16_t c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == QChar::ByteOrderMark;
}

/// The narrowest kind that has the range for a well-formed number.
JToken ToNumber(QStringView digits) {
    bool isWhole = false;
    if (const qint64 whole = digits.toLongLong(&isWhole); isWhole)
        return std::in_range<int>(whole) ? JToken(static_cast<int>(whole)) : JToken(whole);

    const double value = std::clamp(digits.toDouble(), -DBL_MAX, DBL_MAX);
    return std::abs(value) <= FLT_MAX ? JToken(static_cast<float>(value)) : JToken(value);
}

} // namespace

JToken JsonReader::Read() {
    SkipBlanks();
    return AtEnd() ? JToken() : ParseToken(0);
}

JToken JsonReader::ParseToken(int depth) {
    SkipBlanks();
    const char16_t c = Peek();
    if (c == '{' || c == '[') {
        if (depth >= MaxDepth)
            Fail("Nested too deeply");
        ++_position;
        return c == '{' ? ParseObject(depth + 1) : ParseArray(depth + 1);
    }
    if (c == '"' || c == '\'')
        return ParseString();
    if (c == '-' || IsDigit(c))
        return ParseNumber();
    if (Accept(u"true"))
        return true;
    if (Accept(u"false"))
        return false;
    if (Accept(u"null"))
        return nullptr;
    Fail("Expected a value");
}

JToken JsonReader::ParseObject(int depth) {
    JObject object;
    if (AcceptMark(u"}"))
        return object;
    do {
        SkipBlanks();
        const QString key = ParseString();
        ExpectMark(u":");
        object.Add(key, ParseToken(depth));
    } while (AcceptMark(u","));
    ExpectMark(u"}");
    return object;
}

JToken JsonReader::ParseArray(int depth) {
    JArray array;
    if (AcceptMark(u"]"))
        return array;
    do {
        array.Add(ParseToken(depth));
    } while (AcceptMark(u","));
    ExpectMark(u"]");
    return array;
}

JToken JsonReader::ParseNumber() {
    const qsizetype start = _position;
    Accept(u"-");
    if (!Accept(u"0"))
        SkipDigits();
    if (Accept(u"."))
        SkipDigits();
    if (Accept(u"e") || Accept(u"E")) {
        if (!Accept(u"+"))
            Accept(u"-");
        SkipDigits();
    }
    return ToNumber(_text.sliced(start, _position - start));
}

QString JsonReader::ParseString() {
    const char16_t quote = Next();
    if (quote != '"' && quote != '\'')
        Fail("Expected a string");
    QString text;
    for (char16_t c = Next(); c != quote; c = Next()) {
        if (c < ' ')
            Fail("Control character in a string");
        text += c == '\\' ? ParseEscape() : QChar(c);
    }
    return text;
}

QChar JsonReader::ParseEscape() {
    constexpr QStringView letters = u"\"'/\\bfnrt";
    constexpr QStringView meanings = u"\"'/\\\b\f\n\r\t";
    const char16_t letter = Next();
    if (const qsizetype index = letters.indexOf(letter); index >= 0)
        return meanings[index];
    if (letter != 'u')
        Fail("Unknown escape");

    int unit = 0;
    for (int i = 0; i < 4; ++i) {
        const qsizetype digit = QStringView(u"0123456789abcdef").indexOf(Next(), 0, Qt::CaseInsensitive);
        if (digit < 0)
            Fail("Expected four hexadecimal digits");
        unit = unit * 16 + static_cast<int>(digit);
    }
    return QChar(unit);
}

void JsonReader::SkipBlanks() {
    while (true) {
        if (IsBlank(Peek())) {
            ++_position;
        } else if (Accept(u"//")) {
            while (!AtEnd() && Peek() != '\n' && Peek() != '\r')
                ++_position;
        } else if (Accept(u"/*")) {
            while (!Accept(u"*/"))
                Next();
        } else {
            return;
        }
    }
}

void JsonReader::SkipDigits() {
    if (!IsDigit(Peek()))
        Fail("Expected a digit");
    while (IsDigit(Peek()))
        ++_position;
}

char16_t JsonReader::Next() {
    if (AtEnd())
        Fail("Unexpected end");
    return _text[_position++].unicode();
}

bool JsonReader::Accept(QStringView word) {
    if (Peek() != word.front() || !_text.sliced(_position).startsWith(word))
        return false;
    _position += word.size();
    return true;
}

bool JsonReader::AcceptMark(QStringView mark) {
    SkipBlanks();
    return Accept(mark);
}

void JsonReader::ExpectMark(QStringView mark) {
    if (!AcceptMark(mark))
        Fail(QString("Expected '%1'").arg(mark));
}

void JsonReader::Fail(const QString& problem) const {
    throw JParseException(QString("%1 at character %2 of the JSON text").arg(problem).arg(_position));
}

} // namespace Tessel::Data::Json

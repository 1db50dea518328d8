#pragma once

#include "framework/json/JToken.h"

namespace Tessel::Data::Json {

/// Reads JSON text into a tree. Beyond the standard it accepts comments and single-quoted strings.
class JsonReader {
public:
    /// Deeper nesting is refused: reading, writing, copying and freeing a tree all recurse.
    static constexpr int MaxDepth = 128;

    explicit JsonReader(QStringView text) : _text(text) {}

    /// The first value of the text, None when there is none. Throws `JParseException`.
    JToken Read();

private:
    JToken ParseToken(int depth);
    JToken ParseObject(int depth);
    JToken ParseArray(int depth);
    JToken ParseNumber();
    QString ParseString();
    QChar ParseEscape();

    void SkipBlanks();
    void SkipDigits();
    char16_t Peek() const { return AtEnd() ? u'\0' : _text[_position].unicode(); }
    char16_t Next();
    bool Accept(QStringView word);
    bool AcceptMark(QStringView mark);
    void ExpectMark(QStringView mark);
    bool AtEnd() const { return _position >= _text.size(); }
    [[noreturn]] void Fail(const QString& problem) const;

    QStringView _text;
    qsizetype _position = 0;
};

} // namespace Tessel::Data::Json

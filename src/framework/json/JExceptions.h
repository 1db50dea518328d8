#pragma once

#include <QString>
#include <stdexcept>

namespace Tessel::Data::Json {

/// The base of everything the JSON tree throws.
class JException : public std::runtime_error {
public:
    explicit JException(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// An operation that the token's kind does not support.
class JInvalidTypeException : public JException {
public:
    using JException::JException;
};

/// An array index outside the array.
class JIndexOutOfRangeException : public JException {
public:
    using JException::JException;
};

/// Text that is not JSON.
class JParseException : public JException {
public:
    using JException::JException;
};

} // namespace Tessel::Data::Json

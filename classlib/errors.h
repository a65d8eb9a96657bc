#pragma once
// The class library's one error type and its kinds. Every failure of streaming, file access or list
// misuse is raised as one of these; the engine turns the message into a "Fehler: " line.
//
// Messages are held as UTF-8. The header needs no Qt, because the form streams and the converter
// command run without it; Qt code hands in and reads back QString through the two templates.

#include <exception>
#include <string>
#include <utility>

class QString;

namespace classlib {

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    // From a text type with toStdString() giving UTF-8, as QString has.
    template <class Text, class = decltype(std::declval<const Text&>().toStdString())>
    explicit Exception(const Text& message) : message_(message.toStdString()) {}

    // The message as a QString (or another text type with fromStdString).
    template <class Text = ::QString> Text message() const { return Text::fromStdString(message_); }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// A file could not be opened or read.
class EFOpenError : public Exception {
    using Exception::Exception;
};

// A binary component stream is malformed: wrong signature, truncated, unknown value type.
class EReadError : public Exception {
    using Exception::Exception;
};

// Form text is malformed; the message names the line.
class EParserError : public Exception {
public:
    template <class Text> EParserError(const Text& message, int line) : Exception(message), line_(line) {}
    int line() const noexcept { return line_; }

private:
    int line_;
};

// A string list was used against its settings (insert into a sorted list, duplicate with dupError).
class EStringListError : public Exception {
    using Exception::Exception;
};

} // namespace classlib

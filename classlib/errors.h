#pragma once
// The class library's one error type and its kinds. Every failure of streaming, file access or list
// misuse is raised as one of these; the engine turns the message into a "Fehler: " line.

#include <QString>
#include <exception>

namespace classlib {

class Exception : public std::exception {
public:
    explicit Exception(QString message) : message_(std::move(message)), utf8_(message_.toUtf8()) {}
    const QString& message() const noexcept { return message_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString message_;
    QByteArray utf8_;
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
    EParserError(QString message, int line) : Exception(std::move(message)), line_(line) {}
    int line() const noexcept { return line_; }

private:
    int line_;
};

// A string list was used against its settings (insert into a sorted list, duplicate with dupError).
class EStringListError : public Exception {
    using Exception::Exception;
};

} // namespace classlib

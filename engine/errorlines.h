#pragma once
// Errors of a load: the one wording of an error line in slMissing and of an exception, and the
// errors worded for the file as the user has it. The reader receives the rewritten text, whose
// lines and some of whose names the rewriting made; its messages are turned back into the line
// numbers and object names of the text as read.

#include "classlib/errors.h"
#include "classlib/streaming/objecttexttobinary.h"
#include "classlib/stringlist.h"

#include <QString>
#include <exception>
#include <vector>

namespace engine {

// An error of a load among the missing classes: "Fehler: " and the message in the language installed.
QString ErrorLine(const QString& message);
// Whether an entry of slMissing is such an error line rather than a class name.
bool IsErrorLine(const QString& entry);
// The message of an exception: a class library error's message, another error's what() (UTF-8),
// "unknown error" for anything else; in the language installed (support/translation.h).
QString ExceptionText(const std::exception_ptr& error);

// The line of the text as read (from 1) that line `line` (from 1) of the rewritten text comes from.
// A line the rewriting inserted counts as the nearest line above it that was read (a placeholder's
// body as its header); a line past the end (the parser's end of text) as far past the last line read.
int LineAsRead(const classlib::TStringList& rewritten, int line);

// A parse error of the rewritten text, with the line of the text as read: "Line 4: ...".
classlib::EParserError ParserErrorAsRead(const classlib::EParserError& error,
                                         const classlib::TStringList& rewritten);

// What the rewriting renamed, to put the file's names back into messages.
struct NamesAsRead {
    const classlib::TStringList& rewritten; // each line's value: its line in org (from 0)
    const classlib::TStringList& org;       // the text as read, root line renamed
    QString rootName;                       // the root's name in the file
};

// A reader error raised at stream offset itemOffset of the stream that marks describe: "Line 7: "
// and the message, in which the object read there goes by the name the file gives it ("AAA_Panel1"
// is "Panel1" again, the renamed root its own name). A negative offset gives the message as it is.
QString ReadErrorAsRead(const QString& message, qsizetype itemOffset,
                        const std::vector<classlib::streaming::StreamLineMark>& marks,
                        const NamesAsRead& names);

} // namespace engine

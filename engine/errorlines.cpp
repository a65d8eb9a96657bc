/*
 * Words load errors and maps them from the rewritten text back to the text as read. Parser errors
 * arrive with a line number and reader errors with a stream offset, which is first turned into a
 * line through the marks; both then go through LineAsRead. That mapping rests on the value stored
 * with each rewritten line, its index in the text as read, where 0 also stands for an inserted
 * line.
 */
#include "engine/errorlines.h"

#include "engine/formtext.h"
#include "support/translation.h"

#include <algorithm>

namespace engine {

namespace {

using classlib::streaming::StreamLineMark;
using namespace Qt::Literals::StringLiterals;

// "  inherited pnlTitle: TPanel [2]" -> "pnlTitle"; empty for an unnamed object ("  object TPage").
bool IsNameChar(QChar c) {
    // The underscore counts as part of a name, so Panel1 is not found inside AAA_Panel1.
    return c.isLetterOrNumber() || c == u'_';
}

// The first occurrence of name as a whole word in text replaced by replacement.
QString ReplaceName(const QString& text, const QString& name, const QString& replacement) {
    for (qsizetype at = text.indexOf(name); at >= 0; at = text.indexOf(name, at + 1)) {
        const qsizetype end = at + name.size();
        if ((at == 0 || !IsNameChar(text[at - 1])) && (end == text.size() || !IsNameChar(text[end])))
            return text.left(at) + replacement + text.mid(end);
    }
    return text;
}

QString WithLine(int line, const QString& message) {
    return u"Line "_s + QString::number(line) + u": "_s + message;
}

// ErrorLine writes this prefix and IsErrorLine tests for it; it stays untranslated, so recognition
// works in whatever language is installed.
const QString kErrorPrefix = u"Fehler: "_s;

} // namespace

QString ErrorLine(const QString& message) {
    return kErrorPrefix +
           support::TranslateMessage(message); // translated once: a translation matches no wording
}

bool IsErrorLine(const QString& entry) {
    return entry.startsWith(kErrorPrefix);
}

// Rethrows to choose the text by exception type; error must not be null, as std::rethrow_exception
// requires.
QString ExceptionText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const classlib::Exception& e) {
        return support::TranslateMessage(e.message());
    } catch (const std::exception& e) {
        return support::TranslateMessage(QString::fromUtf8(e.what()));
    } catch (...) {
        return support::TranslateMessage(u"unknown error"_s);
    }
}

int LineAsRead(const classlib::TStringList& rewritten, int line) {
    if (rewritten.IsEmpty())
        return line;
    if (line > rewritten.Count()) // the end of the text, as the parser counts it
        return LineAsRead(rewritten, rewritten.Count()) + (line - rewritten.Count());
    int i = std::max(line - 1, 0);
    while (i > 0 && rewritten.Objects(i) == 0)
        --i;
    return int(rewritten.Objects(i)) + 1;
}

classlib::EParserError ParserErrorAsRead(const classlib::EParserError& error,
                                         const classlib::TStringList& rewritten) {
    QString message = error.message();
    // The old number must go first, or the message would carry two line prefixes.
    if (const QString prefix = WithLine(error.line(), QString()); message.startsWith(prefix))
        message.remove(0, prefix.size());
    const int line = LineAsRead(rewritten, error.line());
    return classlib::EParserError(WithLine(line, message), line);
}

QString ReadErrorAsRead(const QString& message, qsizetype itemOffset,
                        const std::vector<StreamLineMark>& marks, const NamesAsRead& names) {
    // Needs marks sorted by offset. With marks at 10, 40 and 90, offset 55 finds 90, and the one
    // before it, 40, is the item.
    const auto after =
        std::upper_bound(marks.begin(), marks.end(), itemOffset,
                         [](qsizetype offset, const StreamLineMark& m) { return offset < m.offset; });
    if (itemOffset < 0 || after == marks.begin())
        return message;
    const auto item = std::prev(after);
    auto header = item;
    // May stop at the first mark without reaching an object, hence the second test of the flag
    // below.
    while (header != marks.begin() && !header->object)
        --header;

    QString text = message;
    const int index = header->line - 1;
    if (header->object && index >= 0 && index < names.rewritten.Count()) {
        // A header the rewriting inserted (a designtime tile) has no name in the file.
        const qintptr read = names.rewritten.Objects(index);
        const QString made = HeaderName(names.rewritten[index]);
        QString given;
        // The root's stored value is 0, like an inserted line's, so its name has to come from
        // rootName.
        if (index == 0)
            given = names.rootName;
        else if (read > 0 && read < names.org.Count())
            given = HeaderName(names.org[int(read)]);
        if (!made.isEmpty() && !given.isEmpty() && made != given)
            text = ReplaceName(text, made, given);
    }
    // The line is the item's own, while the name came from the header above it.
    return WithLine(LineAsRead(names.rewritten, item->line), text);
}

} // namespace engine

#pragma once
// Field splitting, position search, indentation, letter case and program folder, shared by both
// programs and the libraries below them.

#include <QChar>
#include <QString>
#include <QStringView>

namespace support {

// Number of fields of text split at sep: the separators, plus one when text is not empty and does
// not end with sep.  "100^50^1124^818^1^" -> 5, "a^^b" -> 3, "" -> 0, "^" -> 1.
int CountFields(QChar sep, const QString& text);

// Field n (from 1) of text split at sep, or empty. A trailing separator closes the last field,
// two separators in a row enclose an empty one.
//   GetField('^', "100^50^1124^818^1^", 3) -> "1124"     GetField('^', "^x", 2) -> "x"
//   GetField('=', " Left = 10", 1)          -> " Left "   GetField('^', "abc", 2) -> ""
QString GetField(QChar sep, const QString& text, int n);

// 1-based position of the first occurrence of sought in text at start or later, case-sensitive;
// 0 when there is none.  PosFrom(3, "abcabc", "a") -> 4.
int PosFrom(int start, const QString& text, const QString& sought);

// Number of blanks (U+0020 only, not tabs) a line starts with: its indentation in a form text.
//   "    Left = 8" -> 4, "\t  Left" -> 0, "  \tLeft" -> 2, "   " -> 3.
inline int LeadingBlanks(QStringView line) {
    qsizetype n = 0;
    while (n < line.size() && line[n] == u' ')
        ++n;
    return int(n);
}

// text with the ASCII letters A-Z lower-cased and every other character kept: the letter case
// that Pascal identifiers (class, component, property and type names, keywords) and the form-path
// test ignore. Unicode lower-casing would merge names Delphi keeps apart ("\u0130" and "i",
// "\u212A" and "k"). Unchanged text is returned without a copy.
inline QString AsciiLower(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && !(text[i] >= u'A' && text[i] <= u'Z'))
        ++i;
    if (i == text.size())
        return text;
    QString lower = text;
    for (QChar *c = lower.data() + i, *end = lower.data() + lower.size(); c != end; ++c)
        if (*c >= u'A' && *c <= u'Z')
            *c = QChar(c->unicode() + (u'a' - u'A'));
    return lower;
}

// Folder of the program file, without a trailing delimiter.
QString ProgramFolder();

// "" stays "", "/opt/forms" -> "/opt/forms/", "/opt/forms/" stays as it is.
QString IncludeTrailingPathDelimiter(const QString& path);

inline constexpr QChar PathDelimiter = QLatin1Char('/');

} // namespace support

#pragma once
// Field splitting, position search and program folder, shared by both programs.

#include <QChar>
#include <QString>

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

// Folder of the program file, without a trailing delimiter.
QString ProgramFolder();

// "" stays "", "/opt/forms" -> "/opt/forms/", "/opt/forms/" stays as it is.
QString IncludeTrailingPathDelimiter(const QString& path);

inline constexpr QChar PathDelimiter = QLatin1Char('/');

} // namespace support

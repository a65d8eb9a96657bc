/*
 * Reads a form, as text or binary, from its own file or from inside a program, and picks names,
 * classes and properties out of its lines. ReadFormText gets the bytes, DecodeFormText makes one
 * string of them and SetFormText splits that into lines. The files touched gather in one static
 * list, which NoteFileRead fills and TakeFilesRead empties. The line helpers keep no state and
 * work on the text alone.
 */
#include "engine/formtext.h"

#include "classlib/errors.h"
#include "classlib/limits.h"
#include "classlib/streaming/formfile.h"
#include "classlib/streaming/formstream.h"
#include "classlib/streaming/programresources.h"
#include "classlib/textencoding.h"
#include "engine/programforms.h"
#include "engine/valuelines.h"
#include "support/texthelpers.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <utility>

namespace engine {

namespace {

// Line breaks as TStringList::SetText counts them (CR LF, CR or LF), counted before the lines are made.
qsizetype LineBreaks(QStringView text) {
    qsizetype breaks = 0;
    // A CR directly before an LF is passed over, so "a\r\nb\r" counts two breaks.
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == u'\n' || (text[i] == u'\r' && (i + 1 == text.size() || text[i + 1] != u'\n')))
            ++breaks;
    return breaks;
}

QStringList& FilesRead() {
    static QStringList files; // loads run on the user-interface thread only
    return files;
}

} // namespace

// Paths are compared exactly, so two spellings of one file are both kept, in the order of reading.
void NoteFileRead(const QString& fileName) {
    if (!FilesRead().contains(fileName))
        FilesRead().append(fileName);
}

// Taking also empties the list: a load calls this first to drop what earlier reads left, and again
// at its end for its own files.
QStringList TakeFilesRead() {
    return std::exchange(FilesRead(), {});
}

QStringList FormFilesBelow(const QString& folder, const QString& formExtension) {
    QStringList files;
    QDirIterator it(folder, {u'*' + formExtension}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    // The iterator promises no order; sorting makes the result repeatable.
    files.sort();
    return files;
}

void ReadFormText(const QString& fileName, TStringList& text, StreamDamages* damage) {
    if (const auto member = ProgramFormOf(fileName)) { // a form inside a program: its bare stream
        NoteFileRead(member->program);
        DecodeFormText(ReadProgramFormStream(*member), fileName, text, damage);
        return;
    }
    // Noted before opening, so a file that cannot be read still appears among the files of the
    // load.
    NoteFileRead(fileName);
    const classlib::FormFile file(QFile::encodeName(QDir::toNativeSeparators(fileName)).toStdString());
    if (classlib::streaming::ContainerOf(file.Bytes()) != classlib::streaming::ResourceContainer::None)
        throw classlib::EReadError(QStringLiteral("%1 is a program or resource file; its forms are "
                                                  "named %1:NAME (--list names them)")
                                       .arg(QDir::toNativeSeparators(fileName)));
    DecodeFormText(file.Bytes(), fileName, text, damage);
}

// The bytes are wrapped without a copy and must stay valid during the call. Only a binary form can
// add to damage; for a text form it is left untouched.
void DecodeFormText(std::string_view bytes, const QString& fileName, TStringList& text,
                    StreamDamages* damage) {
    const QString decoded =
        !classlib::IsBinaryForm(bytes)
            ? classlib::DecodeText(QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size())))
        : damage ? QString::fromStdString(classlib::ResourceFormToText(bytes, *damage))
                 : QString::fromStdString(classlib::ResourceFormToText(bytes));
    SetFormText(fileName, decoded, text);
}

void SetFormText(const QString& fileName, const QString& decoded, TStringList& text) {
    // Checked before Clear, so when this throws, text still holds its former lines.
    if (LineBreaks(decoded) > classlib::kMaxFormLines)
        throw classlib::EFOpenError(
            QStringLiteral("Cannot read file \"%1\". It has more than %2 lines, the limit "
                           "for a form file")
                .arg(QDir::toNativeSeparators(fileName))
                .arg(classlib::kMaxFormLines));
    text.Clear();
    text.SetText(decoded);
}

// The line must be indented, which leaves out a root header at column 0.
bool IsHeaderLine(const QString& line, QLatin1StringView keyword) {
    const int indent = LeadingBlanks(line);
    return indent > 0 && line.size() > indent + keyword.size() &&
           QStringView(line).sliced(indent).startsWith(keyword) &&
           line[indent + keyword.size()] == QLatin1Char(' ');
}

// Case is kept, and the merge compares these keys exactly.
QString PropertyKey(const QString& line) {
    return support::GetField(QLatin1Char('='), line, 1).trimmed();
}

// "inherited OK: TButton" gives "OK". Without a colon, as in "object TButton", the name is empty.
QString HeaderName(const QString& line) {
    const QString header = line.trimmed();
    const qsizetype blank = header.indexOf(u' ');
    const qsizetype colon = header.indexOf(u':');
    if (blank < 0 || colon < blank)
        return {};
    return header.mid(blank + 1, colon - blank - 1).trimmed();
}

// "object B: TButton [2]" gives "TButton", the child position being cut off. An unnamed object has
// no colon, so its class is the second word.
QString HeaderClassText(const QString& line) {
    const qsizetype colon = line.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return support::GetField(QLatin1Char(' '), line.trimmed(), 2);
    QString classText = line.mid(colon + 1, 1255).trimmed();
    const qsizetype bracket = classText.indexOf(QLatin1Char('['));
    if (bracket >= 0)
        classText = classText.left(bracket).trimmed();
    return classText;
}

// The first character is dropped whatever it is: "TButton" at index 12 gives "Button12". The index
// keeps unnamed objects of one class apart.
QString UnnamedObjectName(const QString& classText, int lineIndex) {
    return classText.mid(1) + QString::number(lineIndex);
}

namespace {

// The text from `skip` characters after the first keyword up to the first ":", trimmed.
QString NameAfterKeyword(const QString& line, QLatin1String keyword, int skip) {
    const qsizetype at = line.indexOf(keyword);
    if (at < 0)
        return {};
    const qsizetype begin = at + keyword.size() + skip;
    const qsizetype colon = line.indexOf(QLatin1Char(':'));
    // In "  object Button1: TButton" begin is 2 + 6 + 1 = 9 and the colon is at 16, which gives
    // "Button1". A missing or earlier colon gives an empty name.
    return colon > begin ? line.mid(begin, colon - begin).trimmed() : QString();
}

} // namespace

QString ObjectLineName(const QString& line) {
    return NameAfterKeyword(line, QLatin1String("object"), 1);
}

QString InheritedLineName(const QString& line) {
    return NameAfterKeyword(line, QLatin1String("inherited"), 0);
}

// Unlike HeaderClassText, this gives nothing for a root without a colon and leaves a bracket in
// place.
QString RootClassText(const TStringList& text) {
    if (text.IsEmpty())
        return {};
    const QString& root = text[0];
    const qsizetype colon = root.indexOf(QLatin1Char(':'));
    return colon < 0 ? QString() : root.mid(colon + 1, 1255).trimmed();
}

// The key may stand anywhere in the line, a value included, so callers need a distinctive one.
// Properties come before child objects, hence the stop at the first object or end line; one at
// start stops the search at once unless it contains the key.
QString FindPropertyLine(const TStringList& text, const QString& key, int start) {
    for (int i = std::max(start, 0); i < text.Count();) {
        const QString& line = text[i];
        if (line.contains(key))
            return line;
        if (IsEndLine(line) || IsObjectLine(line))
            return {};
        // A collection's items, a string list or data: not the object's own properties.
        i = ValueEnd(text, text.Count(), i,
                     [](const TStringList& t, int k) -> const QString& { return t[k]; });
    }
    return {};
}

bool RootHasCaption(const TStringList& text) {
    for (int i = 1; i < text.Count(); ++i) {
        const QString& line = text[i];
        if (IsObjectLine(line))
            return false;
        // The blank in front keeps out longer names such as "SubCaption" or "Item.Caption".
        if (line.contains(QLatin1String(" Caption = ")))
            return true;
    }
    return false;
}

} // namespace engine

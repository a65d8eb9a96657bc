/*
 * Finds the source files that belong to a form, or the form that belongs to a unit, and answers
 * simple questions about their text: which class it declares, what that class descends from, which
 * units it uses. Files are matched by base name and extension through one table, in any letter
 * case. The questions go through a second table that holds a set of functions for each language,
 * so callers only pass the language. The Pascal answers come from regular expressions over text
 * freed of comments, not from a parser.
 */
#include "engine/sourceunit.h"

#include "engine/cppsource.h"
#include "engine/formtext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <array>

namespace engine {

namespace {

using namespace Qt::Literals::StringLiterals;

// A file of exactly 8388608 bytes is still read; a larger one counts as empty text.
constexpr qint64 kMaxUnitBytes = 8 * 1024 * 1024;

// The order of the rows made from this is the search order: with both Main.h and Main.hpp in a
// folder, Main.h is taken.
struct UnitExtension {
    QLatin1StringView extension;
    UnitLanguage language;
    bool header;
};

// The files a unit is made of, by extension; the first of a kind is looked for first.
constexpr std::array kUnitExtensions = {
    UnitExtension{".pas"_L1, UnitLanguage::Pascal, false},
    UnitExtension{".cpp"_L1, UnitLanguage::Cpp, false},
    UnitExtension{".h"_L1, UnitLanguage::Cpp, true},
    UnitExtension{".hpp"_L1, UnitLanguage::Cpp, true},
};

// Only the part after the last dot counts, so "Main.Form.pas" is Pascal. The pointer leads into
// the constant table and stays valid; it is null for an extension not listed there.
const UnitExtension* ExtensionOf(const QString& path) {
    const QString suffix = u'.' + QFileInfo(path).suffix().toLower();
    for (const UnitExtension& row : kUnitExtensions)
        if (suffix == row.extension)
            return &row;
    return nullptr;
}

// The file named name in folder, in any letter case; empty when there is none.
QString FileIn(const QString& folder, const QString& name) {
    // The direct test spares listing the folder in the usual case. The listing is for file systems
    // that tell "MAIN.PAS" from "Main.pas".
    if (QFileInfo(folder + u'/' + name).isFile())
        return QDir::cleanPath(folder + u'/' + name);
    for (const QString& entry : QDir(folder).entryList(QDir::Files))
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return QDir::cleanPath(folder + u'/' + entry);
    return {};
}

QString FirstOf(const QString& folder, const QString& base, UnitLanguage language, bool header) {
    for (const UnitExtension& row : kUnitExtensions)
        if (row.language == language && row.header == header)
            if (QString file = FileIn(folder, base + row.extension); !file.isEmpty())
                return file;
    return {};
}

// The header a .cpp includes that declares className: C++Builder names it after the unit, but a
// renamed unit or a class moved to another header keeps its include.
QString IncludedHeaderDeclaring(const QString& cppFile, const QString& className) {
    if (className.isEmpty())
        return {};
    const QString folder = QFileInfo(cppFile).absolutePath();
    for (const QString& include : CppQuotedIncludes(ReadUnitText(cppFile))) {
        // Includes are resolved against the folder of the .cpp alone; one that is not found there
        // is skipped.
        const QString header = QFileInfo(folder + u'/' + include).isFile()
                                   ? QDir::cleanPath(folder + u'/' + include)
                                   : QString();
        if (!header.isEmpty() && CppDeclaresClass(ReadUnitText(header), className))
            return header;
    }
    return {};
}

// The header of the same name is the first choice. It gives way only when it is missing, or does
// not declare className, and an included header does; if none does, it stays. With an empty
// className the name alone decides.
SourceUnit CppUnit(const QString& cppFile, const QString& className) {
    const QFileInfo info(cppFile);
    SourceUnit unit{cppFile, FirstOf(info.absolutePath(), info.completeBaseName(), UnitLanguage::Cpp, true),
                    UnitLanguage::Cpp};
    if (unit.header.isEmpty() ||
        (!className.isEmpty() && !CppDeclaresClass(ReadUnitText(unit.header), className)))
        if (QString declaring = IncludedHeaderDeclaring(cppFile, className); !declaring.isEmpty())
            unit.header = declaring;
    return unit;
}

// Pascal: the text without its comments and strings, so that a commented-out declaration is none.
QString PascalCode(const QString& text) {
    // One pattern takes comments and strings together, so whichever starts first wins: the brace
    // in '{' belongs to a string and opens no comment, and a quote inside a comment opens no
    // string.
    static const QRegularExpression comments(u"\\{[^}]*\\}|\\(\\*.*?\\*\\)|//[^\\n]*|'[^'\\n]*'"_s,
                                             QRegularExpression::DotMatchesEverythingOption);
    QString out = text;
    // The blank in place of each match keeps the words on both sides apart.
    return out.replace(comments, u" "_s);
}

// For "TForm1 = class(Vcl.Forms.TForm, IFoo)" the capture stops at the comma and the part after
// the last dot remains: "TForm". Without a parenthesis after the keyword the result is empty.
QString PascalAncestorClassIn(const QString& text, const QString& className) {
    const QRegularExpression declaration(u"\\b"_s + QRegularExpression::escape(className) +
                                             u"\\s*=\\s*class\\s*\\(\\s*([A-Za-z_][\\w.]*)"_s,
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = declaration.match(PascalCode(text));
    return match.hasMatch() ? match.captured(1).section(u'.', -1) : QString();
}

bool PascalDeclaresClass(const QString& text, const QString& className) {
    // The two lookaheads rule out the forward declaration "TForm1 = class;" and the class
    // reference "TForm1 = class of TForm", neither of which declares the class body.
    const QRegularExpression declaration(u"\\b"_s + QRegularExpression::escape(className) +
                                             u"\\s*=\\s*class\\b(?!\\s*;)(?!\\s+of\\b)"_s,
                                         QRegularExpression::CaseInsensitiveOption);
    return declaration.match(PascalCode(text)).hasMatch();
}

QStringList PascalUsedUnits(const QString& text) {
    static const QRegularExpression usesClause(u"\\buses\\b([^;]*);"_s,
                                               QRegularExpression::CaseInsensitiveOption);
    // The dot has to match line breaks as well, since an entry may put its path on the next line.
    static const QRegularExpression inPath(u"\\s+in\\s+.*$"_s,
                                           QRegularExpression::CaseInsensitiveOption |
                                               QRegularExpression::DotMatchesEverythingOption);
    // The paths after "in" are strings; only comments are taken out, so the clause is read raw.
    static const QRegularExpression blockComments(u"\\{[^}]*\\}|\\(\\*.*?\\*\\)|//[^\\n]*"_s,
                                                  QRegularExpression::DotMatchesEverythingOption);
    QStringList units;
    QString code = text;
    code.replace(blockComments, u" "_s);
    // A unit can have one uses clause in its interface and another in its implementation; both are
    // gathered in text order. "Main in 'Main.pas'" becomes "Main", and a name met again in other
    // letter case is left out.
    for (auto it = usesClause.globalMatch(code); it.hasNext();) {
        for (QString entry : it.next().captured(1).split(u',')) {
            entry.replace(inPath, QString());
            entry = entry.trimmed();
            if (!entry.isEmpty() && !units.contains(entry, Qt::CaseInsensitive))
                units.append(entry);
        }
    }
    return units;
}

// What differs between the languages, as plain function pointers; a further language needs a row
// with all three functions.
struct LanguageRules {
    UnitLanguage language;
    QLatin1StringView name;
    QString (*ancestorClassIn)(const QString&, const QString&);
    bool (*declaresClass)(const QString&, const QString&);
    QStringList (*usedUnits)(const QString&);
};

constexpr std::array kLanguages = {
    LanguageRules{UnitLanguage::Pascal, "Pascal"_L1, PascalAncestorClassIn, PascalDeclaresClass,
                  PascalUsedUnits},
    LanguageRules{UnitLanguage::Cpp, "C++"_L1, CppBaseClassIn, CppDeclaresClass, CppQuotedIncludes},
};

// The rows are picked by position, so Pascal must stay first and C++ second in kLanguages.
const LanguageRules& RulesOf(UnitLanguage language) {
    return language == UnitLanguage::Cpp ? kLanguages[1] : kLanguages[0];
}

} // namespace

QString ReadUnitText(const QString& path) {
    // Noted before the file is opened, so a path that is missing, too large or unreadable is noted
    // too.
    NoteFileRead(path);
    QFile file(path);
    if (file.size() > kMaxUnitBytes || !file.open(QIODevice::ReadOnly))
        return {};
    // Latin-1 turns each byte into one character and cannot fail, whatever the file's encoding.
    // ASCII names come out right in UTF-8 files too, while other characters there become several.
    return QString::fromLatin1(file.readAll());
}

QString LanguageName(UnitLanguage language) {
    return RulesOf(language).name;
}

bool IsUnitFile(const QString& path) {
    return ExtensionOf(path) != nullptr;
}

// A file with an unlisted extension counts as Pascal; IsUnitFile tells the two cases apart.
UnitLanguage LanguageOfFile(const QString& path) {
    const UnitExtension* row = ExtensionOf(path);
    return row ? row->language : UnitLanguage::Pascal;
}

// Pascal goes before C++ when both lie beside the form. A header without its .cpp still makes a
// unit, with an empty source path; if nothing is found, both paths are empty.
SourceUnit UnitOfForm(const QString& formFile, const QString& className) {
    const QFileInfo form(formFile);
    const QString folder = form.absolutePath();
    const QString base = form.completeBaseName();
    if (QString pas = FirstOf(folder, base, UnitLanguage::Pascal, false); !pas.isEmpty())
        return {pas, {}, UnitLanguage::Pascal};
    if (QString cpp = FirstOf(folder, base, UnitLanguage::Cpp, false); !cpp.isEmpty())
        return CppUnit(cpp, className);
    if (QString header = FirstOf(folder, base, UnitLanguage::Cpp, true); !header.isEmpty())
        return {{}, header, UnitLanguage::Cpp};
    return {};
}

// The path is taken as given, without a look at whether the file exists. From "Main.h" the search
// goes to "Main.cpp" in the same folder, and the source path stays empty if there is none.
SourceUnit UnitOfFile(const QString& unitFile) {
    const UnitExtension* row = ExtensionOf(unitFile);
    if (!row || row->language == UnitLanguage::Pascal)
        return {unitFile, {}, UnitLanguage::Pascal};
    // No class is known here, so the header is found by its name alone.
    if (!row->header)
        return CppUnit(unitFile, {});
    const QFileInfo info(unitFile);
    return {FirstOf(info.absolutePath(), info.completeBaseName(), UnitLanguage::Cpp, false), unitFile,
            UnitLanguage::Cpp};
}

// The form kind asked for is tried first, then the other: ".dfm" is followed by ".fmx" and the
// reverse. The extension is passed with its dot.
QString FormOfUnit(const QString& unitFile, const QString& formExtension) {
    const QFileInfo unit(unitFile);
    const QString other = formExtension.compare(".fmx"_L1, Qt::CaseInsensitive) == 0 ? u".dfm"_s : u".fmx"_s;
    for (const QString& extension : {formExtension, other})
        if (QString form = FileIn(unit.absolutePath(), unit.completeBaseName() + extension); !form.isEmpty())
            return form;
    return {};
}

// The class name comes back without its unit for Pascal, and is empty when no ancestor is found
// there.
QString AncestorClassIn(UnitLanguage language, const QString& declarations, const QString& className) {
    return RulesOf(language).ancestorClassIn(declarations, className);
}

bool DeclaresClass(UnitLanguage language, const QString& declarations, const QString& className) {
    return RulesOf(language).declaresClass(declarations, className);
}

QStringList UsedUnits(UnitLanguage language, const QString& text) {
    return RulesOf(language).usedUnits(text);
}

} // namespace engine

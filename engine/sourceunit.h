#pragma once
// The unit of a form: the source file that declares the form's class and defines its handlers.
// Delphi writes one file, Unit1.pas; C++Builder writes the same form files with a pair, Unit1.cpp
// (the handlers) and Unit1.h (the class, its base class and the headers of its ancestors and
// frames). What the viewer asks of a unit, it asks here, whatever its language.

#include <QString>
#include <QStringList>

namespace engine {

enum class UnitLanguage { Pascal, Cpp };

struct SourceUnit {
    QString source; // Unit1.pas or Unit1.cpp; empty when the form has no unit beside it
    QString header; // a C++ unit's Unit1.h (or .hpp); empty for Pascal or when none was found
    UnitLanguage language = UnitLanguage::Pascal;

    bool IsCpp() const { return language == UnitLanguage::Cpp; }
    // The file that declares the unit's classes: the header of a C++ unit, else the source.
    QString Declarations() const { return header.isEmpty() ? source : header; }
    // The file a form's source view shows first: the source, else a header without one.
    QString Shown() const { return source.isEmpty() ? header : source; }
};

// The text of a unit's file for what the engine reads of it (declarations, uses, includes): Latin-1,
// which keeps every byte whatever the encoding, as identifiers are ASCII; empty when the file cannot
// be read or is too large to be a unit.
QString ReadUnitText(const QString& path);

// "Pascal" or "C++".
QString LanguageName(UnitLanguage language);

// Whether path names a unit's file by its extension: .pas, .cpp, .h or .hpp (any case).
bool IsUnitFile(const QString& path);
// The language of a unit file's extension; Pascal for anything else.
UnitLanguage LanguageOfFile(const QString& path);

// The unit beside a form file (of its name: a platform view's master is the caller's to take):
// Unit1.pas, else Unit1.cpp with its header, in any letter case. The header is Unit1.h or
// Unit1.hpp, else the header the .cpp includes that declares className ("TForm1") as a class.
SourceUnit UnitOfForm(const QString& formFile, const QString& className = {});
// The unit a unit file belongs to: a .pas itself; a .cpp with its header; a header with the .cpp
// of its name beside it (when there is one).
SourceUnit UnitOfFile(const QString& unitFile);
// The form file of a unit beside it: the one with formExtension (".dfm") first, then the other
// dialect's; empty when neither exists.
QString FormOfUnit(const QString& unitFile, const QString& formExtension);

// What a unit's declarations say, in its language. declarations: the text of the .pas or header.
// The class className derives from: "TForm2 = class(TForm1)", "class TForm2 : public TForm1".
QString AncestorClassIn(UnitLanguage language, const QString& declarations, const QString& className);
// Whether the text declares className as a class (not a forward declaration).
bool DeclaresClass(UnitLanguage language, const QString& declarations, const QString& className);
// What the unit takes other units from: the unit names of its uses clauses (Pascal), the files of
// its quoted includes (C++).
QStringList UsedUnits(UnitLanguage language, const QString& text);

} // namespace engine

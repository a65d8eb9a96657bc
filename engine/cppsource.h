#pragma once
// Reading C++Builder units as text: a form's class is declared in the unit's header ("class
// TfrmBasics : public TfrmBase", "#include "SampleFormBase.h""), its handlers are defined in the
// .cpp ("void __fastcall TfrmBasics::pnlCurvesClick(TObject *Sender)"). Only as much C++ as that
// takes: comments, strings, character literals and preprocessor lines are no code.

#include <QString>
#include <QStringList>
#include <vector>

namespace engine {

// The lines with comments, string and character literals and preprocessor lines (with their
// continuations) blanked out, each line as long as it was, so that positions stay.
QStringList CppCodeLines(const QStringList& lines);

// "class PACKAGE TX : public Vcl::Forms::TY" -> "TY"; empty when the text does not declare className
// with a base class.
QString CppBaseClassIn(const QString& text, const QString& className);
// Whether the text defines className as a class or struct (a forward declaration "class TX;" does
// not).
bool CppDeclaresClass(const QString& text, const QString& className);
// The files the quoted includes of text name, in order: "#include "Base.h"" -> "Base.h"; the ones
// in angle brackets are the compiler's own and not listed.
QStringList CppQuotedIncludes(const QString& text);

// A function defined at file or namespace level: member functions ("TForm1::Button1Click"),
// constructors and destructors, free functions and templates; not their declarations, nor what a
// class body or a function body holds.
struct CppDefinition {
    QString name;    // "TForm1::Button1Click", "TList<T>::Add", "WinMain"
    QString heading; // the line that holds the name, trimmed, cut before its first "("
    int line;        // of the name, 0-based
};
std::vector<CppDefinition> CppDefinitions(const QStringList& lines);

} // namespace engine

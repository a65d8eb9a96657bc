#pragma once
// Forms inside compiled programs and resource files, named as files are: "App.exe:TFORM1" is the
// form resource TFORM1 of App.exe (its resource name, or its root class), read as a binary form
// file would be. A path names a program's form only when no file of that whole name exists.

#include <QString>
#include <QStringList>
#include <optional>
#include <string>

namespace engine {

struct ProgramForm {
    QString program; // the program or resource file
    QString form;    // the form's resource name or root class
};

// Whether path is a program or .res file itself (its bytes tell, not its name).
bool IsProgramFile(const QString& path);

// The program and form a path names, when it names one: the part before the last ':' is a program
// or resource file, and no file has the whole path as its name.
std::optional<ProgramForm> ProgramFormOf(const QString& path);

// The stream of the named form, as the binary form file text readers take. Raises EFOpenError naming
// the program and its forms when it holds no such form, EReadError when it is damaged.
std::string ReadProgramFormStream(const ProgramForm& form);

// "PROGRAM:NAME" of the program's form of class className (by resource name or root class); empty
// when it has none or cannot be read.
QString ProgramFormOfClass(const QString& program, const QString& className);

// "PROGRAM:TFORMMAIN" for each form of a program, in its order; none for a program that cannot be read.
QStringList ProgramFormPaths(const QString& program);

// For a program (or a form in one) of the other class library than program's ("vclloupe"), the
// message that says which program shows it ("App.exe ist ein FireMonkey-Programm; fmxloupe zeigt
// es"); empty otherwise.
QString OtherFrameworkMessage(const QString& path, QStringView program);

// The lines of --list: each form's resource name, root name and class, and size.
QStringList ProgramFormList(const QString& program);

} // namespace engine

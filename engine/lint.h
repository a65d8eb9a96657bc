#pragma once
// The form check for review and CI: a form against its unit (fields and handlers of its class),
// against an older Delphi (properties it does not publish) and for accessibility (tab order,
// labels, accelerators, overlaps, contrast). Reads texts only, never writes a file, and needs the
// class library's schema (classlib::Schema()) for classes, events and versions.

#include "engine/classmembers.h"
#include "engine/project.h"
#include "engine/sourceunit.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace engine {

enum class LintSeverity { Error, Warning, Hint };

struct LintFinding {
    QString file;   // the form or unit the line is in
    int line = 0;   // 1-based; 0: the file as a whole
    QString object; // the form's object ("Edit1"); the root's name for the form itself
    QString code;   // "F101"
    QString text;   // in the installed language (German by default): "Feld Edit1 fehlt in TForm1"
    LintSeverity severity = LintSeverity::Warning;
};

// One check: its code, how grave, what it needs, and what it is about (the help and SARIF's rule).
struct LintCheck {
    QLatin1StringView code;
    LintSeverity severity;
    bool needsUnit;
    const char* title; // "Feld fehlt in der Klasse" (UTF-8), translated in the context "Lint"
};
// A check's title in the installed language.
QString LintTitle(const LintCheck& check);
std::span<const LintCheck> LintChecks();
const LintCheck* FindLintCheck(const QString& code);
// "Fehler", "Warnung", "Hinweis".
QString SeverityText(LintSeverity severity);
// The same in the installed language, for people: the window, the text report, the gallery.
QString SeverityName(LintSeverity severity);

// What a project's .loupelint says: checks switched off, findings ignored by code and object.
//   [Pruefungen]        F107=aus        (or 0, false, off, nein)
//   [Ignorieren]        Codes=A507, A509   Objekte=Panel1   A505=EditSearch, EditFilter
struct LintConfig {
    QString file;                          // the .loupelint read; empty when none
    QSet<QString> off;                     // codes, upper case
    QSet<QString> objects;                 // folded object names ignored for every code
    QHash<QString, QSet<QString>> perCode; // code -> folded object names
    bool Drops(const LintFinding& finding) const;
};
LintConfig ReadLintConfig(const QString& iniFile);
// The .loupelint that rules file: in its project's folder (project.h), else the nearest one in the
// file's folder or up to three levels above; empty when there is none.
QString LintConfigFileFor(const QString& file);

// Delphi versions a form is checked against: "10.4", "11", "12". Versions compare as numbers.
bool IsLintTarget(const QString& version);

// One form and what is known around it, as texts: what the check reads, and nothing else.
struct LintSubject {
    QString formFile;
    QStringList text; // the form text as the engine reads it
    bool fmx = false; // FireMonkey's names of positions and sizes
    // The unit; its texts empty when the form has none.
    UnitLanguage language = UnitLanguage::Pascal;
    QString declarationsFile, declarations; // the .pas or the header
    QString sourceFile, source;             // the .pas or the .cpp (handlers' bodies)
    QString target;                         // "--target": empty for none
    // The objects an ancestor class's form declares, with its own ancestors' (folded names); none
    // when its form is not found.
    std::function<std::optional<QSet<QString>>(const QString& ancestorClass)> ancestorObjects;
    // The unit name (Pascal) or header file name (C++) that declares a frame class; empty when
    // not found.
    std::function<QString(const QString& frameClass)> frameUnit;
    // The project around the form: the file of the nearest project beside it (empty for none), and
    // what it says of the form's unit (none when it does not name the unit).
    QString projectFile;
    std::optional<ProjectUnit> projectUnit;
};

std::vector<LintFinding> LintForm(const LintSubject& subject);

// A form file read from disk with its unit beside it (sourceunit.h), its ancestors' and frames'
// forms found as the viewer finds them. A file that cannot be read raises classlib::Exception.
LintSubject LintSubjectOf(const QString& formFile, const QString& formExtension, const QString& target);

} // namespace engine

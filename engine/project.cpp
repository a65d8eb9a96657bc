/*
 * Turns Delphi and C++Builder project files into a Project and finds the one that names a given
 * form or unit. FindProject walks the folders upward and hands each project file to ReadProject,
 * which picks a reader by extension. Pascal text is scanned with regular expressions; MSBuild XML
 * goes through MsBuildReader, which stores properties first, asking Condition which ones count,
 * and only then makes units of the items. A variable without a value travels through the strings
 * as a marker character until Resolved drops the path holding it. Failures to read end up in
 * Project::problems rather than as exceptions.
 */
#include "engine/project.h"

#include "engine/formtext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <functional>

namespace engine {

namespace {

using namespace Qt::Literals::StringLiterals;

// The whole file is loaded into memory, so a larger one is refused before it is opened. Exactly
// 16777216 bytes still passes.
constexpr qint64 kMaxProjectBytes = 16 * 1024 * 1024;
// Counted without the starting folder: 3 means the file's own folder and three parents, four in
// all.
constexpr int kProjectLevelsUp = 3;
// Stands for a variable the project does not define ($(BDS), the environment): a path that uses one
// names no folder of this machine, so it is left out.
constexpr QChar kUndefined = QChar(0x01);

// Sets *problem only on failure and leaves it alone otherwise. Callers test problem, not the
// bytes, because an empty file also gives an empty array.
QByteArray ReadBytes(const QString& path, QString* problem) {
    NoteFileRead(path);
    QFile file(path);
    if (file.size() > kMaxProjectBytes) {
        *problem = QCoreApplication::translate("engine", "%1: zu groß").arg(QFileInfo(path).fileName());
        return {};
    }
    if (!file.open(QIODevice::ReadOnly)) {
        *problem = QCoreApplication::translate("engine", "%1: nicht lesbar").arg(QFileInfo(path).fileName());
        return {};
    }
    return file.readAll();
}

// A key for comparing paths, not for opening them, as the lower-case spelling may not exist on
// disk: "/p/Src/../Unit1.pas" becomes "/p/unit1.pas".
QString Folded(const QString& path) {
    return QDir::cleanPath(path).toLower();
}

// The file at path, its name in any letter case (projects written on Windows differ from the disk).
QString Existing(const QString& path) {
    const QFileInfo info(path);
    if (info.exists())
        return info.absoluteFilePath();
    // Only the last part of the path is matched in any case; the folders before it must be spelled
    // as on disk. An empty path matches no entry and gives an empty result, so calls can be nested
    // as Existing(Resolved(...)).
    const QDir dir = info.absoluteDir();
    for (const QString& entry : dir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
        if (entry.compare(info.fileName(), Qt::CaseInsensitive) == 0)
            return dir.absoluteFilePath(entry);
    return {};
}

// A path as a project writes it ("..\src\Unit1.pas"), absolute against base; empty when it uses a
// variable the project does not define.
QString Resolved(const QDir& base, QString path) {
    path = path.trimmed();
    // The marker shows a variable Expand could not fill; a literal "$(" can still come from text
    // that never went through Expand, such as a path in a .dpr.
    if (path.isEmpty() || path.contains(kUndefined) || path.contains("$("_L1))
        return {};
    // Must come before cleanPath, which would otherwise not see ".." as a folder of its own where
    // the backslash is no separator. Against /p/app, "..\src\Unit1.pas" becomes /p/src/Unit1.pas.
    path.replace(u'\\', u'/');
    if (path.size() > 1 && path[1] == u':') // a drive letter names no folder here
        return {};
    return QDir::cleanPath(base.absoluteFilePath(path));
}

// Appends folder unless the list has it in any letter case. The first spelling and position stay,
// which keeps the search order.
void AddFolder(QStringList& folders, const QString& folder) {
    if (folder.isEmpty())
        return;
    for (const QString& known : folders)
        if (Folded(known) == Folded(folder))
            return;
    folders.append(folder);
}

QString ExtensionOf(const QString& file) {
    return QFileInfo(file).suffix().toLower();
}

// The form file beside a unit's source: the one formType names first, then .dfm, then .fmx.
QString FormBeside(const QString& source, const QString& formType) {
    if (source.isEmpty())
        return {};
    // completeBaseName cuts only the last extension, so "Main.Form.pas" leads to "Main.Form.dfm"
    // and not to "Main.dfm".
    const QFileInfo info(source);
    QStringList extensions{u"dfm"_s, u"fmx"_s};
    // The type only changes which extension is tried first; the other is still accepted when the
    // preferred file does not exist.
    if (formType.compare(u"fmx"_s, Qt::CaseInsensitive) == 0)
        extensions.swapItemsAt(0, 1);
    for (const QString& extension : extensions)
        if (QString form = Existing(info.absolutePath() + u'/' + info.completeBaseName() + u'.' + extension);
            !form.isEmpty())
            return form;
    return {};
}

// Prefers .h over .hpp when both exist; empty when neither does.
QString HeaderBeside(const QString& source) {
    const QFileInfo info(source);
    for (const char* extension : {"h", "hpp"})
        if (QString header = Existing(info.absolutePath() + u'/' + info.completeBaseName() + u'.' +
                                      QLatin1StringView(extension));
            !header.isEmpty())
            return header;
    return {};
}

// ---- Pascal project files -------------------------------------------------------------------------

// The text without // and (* *) comments; brace comments stay, as they carry the form names.
QString WithoutLineComments(const QString& text) {
    // The dot matches line ends so that (* *) can span lines, while [^\n]* keeps // to its own
    // line. Each comment becomes a blank, so the words on either side do not run together.
    static const QRegularExpression comments(u"\\(\\*.*?\\*\\)|//[^\\n]*"_s,
                                             QRegularExpression::DotMatchesEverythingOption);
    QString out = text;
    return out.replace(comments, u" "_s);
}

// The clause after keyword ("uses", "contains") up to its ";", strings and braces passed over.
QString ClauseAfter(const QString& text, const QString& keyword) {
    const QRegularExpression start(u"\\b"_s + keyword + u"\\b"_s, QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = start.match(text);
    if (!match.hasMatch())
        return {};
    // A ";" inside a quoted path or a brace comment does not end the clause. A doubled quote
    // closes and reopens the string, which leaves the state right. Text that ends before a ";"
    // gives an empty clause.
    bool inString = false, inBrace = false;
    for (qsizetype i = match.capturedEnd(); i < text.size(); ++i) {
        const QChar c = text[i];
        if (inBrace)
            inBrace = c != u'}';
        else if (inString)
            inString = c != u'\'';
        else if (c == u'{')
            inBrace = true;
        else if (c == u'\'')
            inString = true;
        else if (c == u';')
            return text.mid(match.capturedEnd(), i - match.capturedEnd());
    }
    return {};
}

// Fills units and autoCreateForms. project.file and project.kind must be set before: the first
// gives the folder that relative paths start from, the second the keyword to look for.
void ReadPascalProject(Project& project, const QString& text) {
    const QString code = WithoutLineComments(text);
    const QDir base = QFileInfo(project.file).absoluteDir();
    const QString clause =
        ClauseAfter(code, project.kind == ProjectKind::Package ? u"contains"_s : u"uses"_s);
    // "Unit1 in 'sub\Unit1.pas' {Form1}", "DM in 'DM.pas' {DataModule1: TDataModule}", "Forms".
    static const QRegularExpression entry(
        u"([A-Za-z_][\\w.]*)(?:\\s+in\\s+'([^']*)'(?:\\s*\\{\\s*([A-Za-z_]\\w*)"
        "(?:\\s*:\\s*([A-Za-z_]\\w*))?\\s*\\})?)?"_s,
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression braces(u"\\{[^}]*\\}"_s);
    for (const QString& raw : clause.split(u',')) {
        QString part = raw.trimmed();
        // A comment or directive before the entry is none of it; the form's comment comes after the path.
        while (part.startsWith(u'{') && part.indexOf(u'}') > 0)
            part = part.mid(part.indexOf(u'}') + 1).trimmed();
        const QRegularExpressionMatch m = entry.match(part);
        // A unit without a path is one of a library's ("Forms"), as the Project Manager lists it not.
        if (!m.hasMatch() || m.capturedStart() != 0 || m.capturedLength(2) == 0)
            continue;
        ProjectUnit unit;
        // For "DM in 'DM.pas' {DataModule1: TDataModule}" the captures are DM, DM.pas, DataModule1
        // and TDataModule. Without the brace part the last two are empty, and so are formName and
        // designClass.
        unit.name = m.captured(1);
        // Empty when the file is not on disk; the unit is kept all the same, since the project
        // names it.
        unit.source = Existing(Resolved(base, m.captured(2)));
        unit.formName = m.captured(3);
        unit.designClass = m.captured(4);
        unit.formFile = FormBeside(unit.source, {});
        // The first entry of a name wins, in any letter case.
        if (!project.UnitNamed(unit.name))
            project.units.push_back(unit);
    }
    // Captures the second argument, the form variable: "Application.CreateForm(TForm1, Form1)"
    // gives Form1. Matches come in text order, which is the order of creation.
    static const QRegularExpression created(
        u"CreateForm\\s*\\(\\s*(?:__classid\\s*\\(\\s*)?[\\w.]+\\s*\\)?\\s*,\\s*&?\\s*([A-Za-z_]\\w*)\\s*\\)"_s,
        QRegularExpression::CaseInsensitiveOption);
    QString body = code;
    body.replace(braces, u" "_s);
    for (auto it = created.globalMatch(body); it.hasNext();)
        project.autoCreateForms.append(it.next().captured(1));
}

// ---- MSBuild project files ------------------------------------------------------------------------

// The condition language of MSBuild as project files use it: quoted strings compared with == and
// !=, and, or, !, parentheses, Exists() and HasTrailingSlash(); property values expanded first.
class Condition {
public:
    // Holds expand by reference, so the function object must outlive the Condition; a temporary
    // passed here would dangle. The text and the folder are copied.
    Condition(const QString& text, const std::function<QString(const QString&)>& expand, const QDir& base)
        : text_(text), expand_(expand), base_(base) {}

    // Parses by recursive descent, Or calling And, Not, Comparison and Operand in turn, so "and"
    // binds tighter than "or". A malformed part clears ok_ for good, and text left over counts as
    // malformed too; either makes the whole condition false. Use an object for one call, as ok_
    // and nesting_ are not reset.
    bool Value() {
        pos_ = 0;
        const bool value = Or();
        Blanks();
        ok_ = ok_ && pos_ == text_.size();
        return ok_ && value;
    }

private:
    void Blanks() {
        while (pos_ < text_.size() && text_[pos_].isSpace())
            ++pos_;
    }
    // Steps over word if it comes next, else consumes nothing but blanks. A word of letters must
    // end there, so "or" is not taken from the start of "order"; symbols such as "==" need no such
    // limit.
    bool Take(QLatin1StringView word) {
        Blanks();
        if (!text_.mid(pos_, word.size()).startsWith(word, Qt::CaseInsensitive))
            return false;
        const qsizetype end = pos_ + word.size();
        if (QChar(word.front()).isLetter() && end < text_.size() &&
            (text_[end].isLetterOrNumber() || text_[end] == u'_'))
            return false;
        pos_ = end;
        return true;
    }
    bool Or() {
        bool value = And();
        // And() stands first because parsing moves pos_: with value first, a true left side would
        // skip the call and leave the right side unread, which Value() takes as malformed.
        while (Take("or"_L1))
            value = And() || value;
        return value;
    }
    bool And() {
        bool value = Not();
        // Not() first for the same reason. In "'1'=='2' and '3'=='3' or 'x'=='x'" the second
        // comparison must be read although the first is false, or the "or" would never be reached.
        while (Take("and"_L1))
            value = Not() && value;
        return value;
    }
    bool Not() {
        bool negated = false;
        // A "!" before "=" belongs to the operator "!=" and is left for Comparison. Each other "!"
        // flips the result, so two cancel out.
        for (Blanks(); pos_ < text_.size() && text_[pos_] == u'!' &&
                       (pos_ + 1 >= text_.size() || text_[pos_ + 1] != u'=');
             Blanks()) {
            ++pos_;
            negated = !negated;
        }
        // On two bools != is exclusive or. The negation covers the whole comparison: "!'a'=='b'"
        // is true.
        return Comparison() != negated;
    }
    bool Comparison() {
        if (Take("("_L1)) {
            // A condition nested deeper than any project writes one is none.
            if (++nesting_ > kMaxNesting) {
                // Limits the recursion that parentheses cause. Moving to the end of the text makes
                // the callers' loops stop at once, and ok_ settles the result as false.
                ok_ = false;
                pos_ = text_.size();
                return false;
            }
            const bool value = Or();
            --nesting_;
            ok_ = ok_ && Take(")"_L1);
            return value;
        }
        for (const auto& [name, test] : std::initializer_list<std::pair<QLatin1StringView, int>>{
                 {"Exists"_L1, 0}, {"HasTrailingSlash"_L1, 1}})
            if (Take(name)) {
                ok_ = ok_ && Take("("_L1);
                const QString argument = Operand();
                ok_ = ok_ && Take(")"_L1);
                if (test == 1)
                    return argument.endsWith(u'/') || argument.endsWith(u'\\');
                // The argument counts from the project's folder. A path that Resolved rejects,
                // such as an empty one or one with a drive letter, counts as not existing.
                const QString path = Resolved(base_, argument);
                return !path.isEmpty() && !Existing(path).isEmpty();
            }
        const QString left = Operand();
        if (Take("=="_L1))
            return left.compare(Operand(), Qt::CaseInsensitive) == 0;
        if (Take("!="_L1))
            return left.compare(Operand(), Qt::CaseInsensitive) != 0;
        // An operand standing alone holds only if it reads "true" in any case; an empty string is
        // false but not malformed.
        return left.compare(u"true"_s, Qt::CaseInsensitive) == 0;
    }
    QString Operand() {
        Blanks();
        if (pos_ < text_.size() && text_[pos_] == u'\'') {
            const qsizetype end = text_.indexOf(u'\'', pos_ + 1);
            if (end < 0) {
                ok_ = false;
                pos_ = text_.size();
                return {};
            }
            const QString raw = text_.mid(pos_ + 1, end - pos_ - 1);
            pos_ = end + 1;
            // Here an undefined variable is empty text, not a reason to reject. With Config unset,
            // "'$(Config)'==''" expands to the marker, loses it and compares '' with '', which is
            // true; defaults in project files depend on this.
            return expand_(raw).remove(kUndefined);
        }
        const qsizetype start = pos_;
        while (pos_ < text_.size() &&
               (text_[pos_].isLetterOrNumber() || text_[pos_] == u'_' || text_[pos_] == u'.'))
            ++pos_;
        // No operand where one is due. Going to the end keeps the callers from parsing the rest.
        if (pos_ == start)
            ok_ = false, pos_ = text_.size();
        return text_.mid(start, pos_ - start);
    }

    QString text_;
    const std::function<QString(const QString&)>& expand_;
    QDir base_;
    qsizetype pos_ = 0;
    bool ok_ = true;
    int nesting_ = 0;
    static constexpr int kMaxNesting = 64;
};

// An item as read, nothing expanded or decided yet, because a property it uses may be defined
// further down the file.
struct Item {
    QString type;    // DCCReference, CppCompile, Projects, DelphiCompile
    QString include; // as written
    QString condition;
    QHash<QString, QString> metadata; // folded child name -> text
};

// Use in this order: construct, Read, TakeItems; Get and Paths give final values once Read is
// done. It writes units, member projects and problems into the Project it refers to, whose file
// must already be set.
class MsBuildReader {
public:
    explicit MsBuildReader(Project& project)
        : project_(project), base_(QFileInfo(project.file).absoluteDir()) {
        const QFileInfo info(project.file);
        // These must be in place before Read, as conditions and values may use them. For
        // /p/App.dproj the name is "App", the extension ".dproj" and the project directory "/p";
        // only MSBuildThisFileDirectory ends in a slash.
        Set(u"MSBuildProjectName"_s, info.completeBaseName());
        Set(u"MSBuildProjectFile"_s, info.fileName());
        Set(u"MSBuildProjectExtension"_s, u'.' + info.suffix());
        Set(u"MSBuildProjectDirectory"_s, info.absolutePath());
        Set(u"MSBuildThisFileDirectory"_s, info.absolutePath() + u'/');
    }

    void Read(const QByteArray& bytes) {
        QXmlStreamReader xml(bytes);
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            const QStringView name = xml.name();
            if (name == u"PropertyGroup"_s) {
                // Decided on the spot, with the properties set so far, so the order of groups in
                // the file matters.
                ReadProperties(xml, True(xml.attributes().value(u"Condition"_s).toString()));
            } else if (name == u"ItemGroup"_s) {
                // Passed on as text and decided in TakeItems, when the last property is known.
                ReadItems(xml, xml.attributes().value(u"Condition"_s).toString());
            } else if (name == u"ProjectExtensions"_s) {
                // Skipped whole, so that no element inside it is mistaken for a group of the
                // project.
                xml.skipCurrentElement();
            }
        }
        // An error ends the loop, but what was read before it stays and is still used.
        if (xml.hasError())
            project_.problems.append(QFileInfo(project_.file).fileName() + u": XML-Fehler in Zeile "_s +
                                     QString::number(xml.lineNumber()) + u": "_s + xml.errorString());
    }

    // The name may be in any letter case. A property never set gives the marker, one set to
    // nothing gives an empty string; callers rely on the difference.
    QString Get(const QString& name) const { return properties_.value(name.toLower(), QString(kUndefined)); }

    // Items after every property: MSBuild evaluates the properties first.
    void TakeItems() {
        for (const Item& item : items_) {
            if (!item.condition.isEmpty() && !True(item.condition))
                continue;
            const QString include = Expand(item.include);
            if (item.type == u"Projects"_s) {
                // A member that is not on disk is left out of the list.
                if (const QString path = Existing(Resolved(base_, include)); !path.isEmpty())
                    project_.memberProjects.append(path);
                continue;
            }
            if (item.type != u"DCCReference"_s && item.type != u"CppCompile"_s)
                continue;
            ProjectUnit unit;
            const QString resolved = Resolved(base_, include);
            const QString extension = ExtensionOf(include);
            // A package or library the project links (.dcp, .bpi, .lib) is no unit.
            if (item.type == u"DCCReference"_s && extension != u"pas"_s && extension != u"inc"_s)
                continue;
            // Backslashes are turned first so that the folder is cut off on every platform:
            // "..\src\Unit1.pas" gives "Unit1".
            unit.name = QFileInfo(include.trimmed().replace(u'\\', u'/')).completeBaseName();
            unit.source = Existing(resolved);
            unit.formName = item.metadata.value(u"form"_s).trimmed();
            unit.designClass = item.metadata.value(u"designclass"_s).trimmed();
            unit.formType = item.metadata.value(u"formtype"_s).trimmed();
            // When the source is missing, the path it should have still leads to the form beside
            // it.
            unit.formFile = FormBeside(unit.source.isEmpty() ? resolved : unit.source, unit.formType);
            if (item.type == u"CppCompile"_s) {
                const QString dependent = item.metadata.value(u"dependenton"_s);
                // The header the item names with DependentOn comes first; only if that is absent
                // or not found is one looked for beside the source.
                unit.header = dependent.isEmpty() ? QString() : Existing(Resolved(base_, Expand(dependent)));
                if (unit.header.isEmpty() && !unit.source.isEmpty())
                    unit.header = HeaderBeside(unit.source);
            }
            // Here the file decides, not the name: a unit whose file an earlier one already holds
            // as source, header or form is dropped.
            if (!project_.UnitOfFile(unit.source.isEmpty() ? resolved : unit.source))
                project_.units.push_back(unit);
        }
    }

    // The folders of a list property, split at ";". In /p/app, "..\lib;$(BDS)\lib;..\LIB" with BDS
    // undefined gives /p/lib alone: the second entry carries the marker, the third repeats the
    // first. An unset property gives an empty list.
    QStringList Paths(const QString& property) const {
        QStringList folders;
        for (const QString& entry : Get(property).split(u';'))
            AddFolder(folders, Resolved(base_, entry));
        return folders;
    }

private:
    // A later value replaces an earlier one.
    void Set(const QString& name, const QString& value) { properties_.insert(name.toLower(), value); }

    // One pass is enough, since stored values were expanded when they were set. That also lets a
    // property extend itself: "lib;$(DCC_UnitSearchPath)" picks up the value it had until then.
    QString Expand(const QString& text) const {
        static const QRegularExpression variable(u"\\$\\(([^()]*)\\)"_s);
        QString out;
        qsizetype last = 0;
        for (auto it = variable.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            out += text.mid(last, m.capturedStart() - last);
            out += Get(m.captured(1).trimmed());
            last = m.capturedEnd();
        }
        out += text.mid(last);
        return out.contains(u"$("_s) ? QString(kUndefined) : out; // a property function: unknown
    }

    bool True(const QString& condition) const {
        // Needed because Condition takes empty text as malformed, and so as false, while an absent
        // condition means yes.
        if (condition.trimmed().isEmpty())
            return true;
        // A named local, so that it lives as long as the Condition that refers to it.
        const std::function<QString(const QString&)> expand = [this](const QString& s) { return Expand(s); };
        return Condition(condition, expand, base_).Value();
    }

    void ReadProperties(QXmlStreamReader& xml, bool groupTrue) {
        while (xml.readNextStartElement()) {
            const QString name = xml.name().toString();
            // Name and condition are taken before readElementText, which moves the reader on to
            // the end tag. The text is read even when the group does not count, to get past the
            // element.
            const QString condition = xml.attributes().value(u"Condition"_s).toString();
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            // Set at once, so the next condition already sees it: after one line sets Config, a
            // later one testing "'$(Config)'==''" no longer applies.
            if (groupTrue && True(condition))
                Set(name, Expand(text));
        }
    }

    void ReadItems(QXmlStreamReader& xml, const QString& groupCondition) {
        while (xml.readNextStartElement()) {
            Item item;
            item.type = xml.name().toString();
            item.include = xml.attributes().value(u"Include"_s).toString();
            const QString own = xml.attributes().value(u"Condition"_s).toString();
            // The parentheses keep an "or" in one condition from mixing with the other: "a or b"
            // and "c" must become "(a or b) and (c)".
            item.condition = groupCondition.isEmpty() ? own
                             : own.isEmpty()          ? groupCondition
                                                      : u"("_s + groupCondition + u") and ("_s + own + u')';
            // After readElementText the reader stands on the end tag, which has the same name, so
            // the key is right whichever argument is evaluated first.
            while (xml.readNextStartElement())
                item.metadata.insert(xml.name().toString().toLower(),
                                     xml.readElementText(QXmlStreamReader::IncludeChildElements));
            items_.push_back(std::move(item));
        }
    }

    Project& project_;
    QDir base_;
    QHash<QString, QString> properties_;
    std::vector<Item> items_;
};

struct KindRow {
    const char* extension;
    ProjectKind kind;
    bool msbuild;
};
// The order of rows is a priority: ProjectFilesAround lists files by it and FindProject takes the
// first match, so a .dproj is tried before the .dpr beside it. Extensions are in lower case, as
// ExtensionOf returns them.
constexpr KindRow kKinds[] = {
    {"dproj", ProjectKind::Delphi, true},    {"cbproj", ProjectKind::CppBuilder, true},
    {"groupproj", ProjectKind::Group, true}, {"dpr", ProjectKind::Program, false},
    {"dpk", ProjectKind::Package, false},
};

// Points into the constant table, so the result stays valid; null for other extensions.
const KindRow* KindOf(const QString& file) {
    const QString extension = ExtensionOf(file);
    for (const KindRow& row : kKinds)
        if (extension == QLatin1StringView(row.extension))
            return &row;
    return nullptr;
}

} // namespace

// The pointer leads into units, and adding a unit can make it invalid.
const ProjectUnit* Project::UnitNamed(const QString& unitName) const {
    for (const ProjectUnit& unit : units)
        if (unit.name.compare(unitName, Qt::CaseInsensitive) == 0)
            return &unit;
    return nullptr;
}

// Matches the source, header or form file in any letter case. The path need not exist; a relative
// one counts from the current directory.
const ProjectUnit* Project::UnitOfFile(const QString& path) const {
    const QString folded = Folded(QFileInfo(path).absoluteFilePath());
    for (const ProjectUnit& unit : units)
        for (const QString* known : {&unit.source, &unit.header, &unit.formFile})
            if (!known->isEmpty() && Folded(*known) == folded)
                return &unit;
    return nullptr;
}

const ProjectUnit* Project::UnitOfForm(const QString& formName) const {
    // The test for an empty name keeps an empty formName from matching the first unit without a
    // form.
    for (const ProjectUnit& unit : units)
        if (!unit.formName.isEmpty() && unit.formName.compare(formName, Qt::CaseInsensitive) == 0)
            return &unit;
    return nullptr;
}

// AddFolder drops repeats, so a folder that is both a unit's and on the search path keeps its
// earlier place.
QStringList Project::Folders() const {
    QStringList folders;
    AddFolder(folders, QFileInfo(file).absolutePath());
    for (const ProjectUnit& unit : units)
        if (!unit.source.isEmpty())
            AddFolder(folders, QFileInfo(unit.source).absolutePath());
    for (const QStringList* paths : {&searchPath, &includePath})
        for (const QString& folder : *paths)
            AddFolder(folders, folder);
    return folders;
}

QString Project::Title() const {
    if (configuration.isEmpty() && platform.isEmpty())
        return name;
    QStringList parts;
    // With only one of the two set, the brackets hold that one alone, without a comma.
    for (const QString* part : {&configuration, &platform})
        if (!part->isEmpty())
            parts.append(*part);
    return name + u" ("_s + parts.join(u", "_s) + u')';
}

Project ReadProject(const QString& projectFile) {
    Project project;
    project.file = QFileInfo(projectFile).absoluteFilePath();
    project.name = QFileInfo(projectFile).completeBaseName();
    const KindRow* kind = KindOf(projectFile);
    if (!kind) {
        project.problems.append(QCoreApplication::translate("engine", "%1: keine Projektdatei")
                                    .arg(QFileInfo(projectFile).fileName()));
        return project;
    }
    project.kind = kind->kind;
    QString problem;
    const QByteArray bytes = ReadBytes(project.file, &problem);
    if (!problem.isEmpty()) {
        project.problems.append(problem);
        return project;
    }
    if (!kind->msbuild) {
        ReadPascalProject(project, QString::fromLatin1(bytes));
        return project;
    }
    MsBuildReader reader(project);
    reader.Read(bytes);
    // Only after Read has finished, as items are expanded with the final properties.
    reader.TakeItems();
    if (project.kind != ProjectKind::Group) {
        // The fallback also replaces a value that is empty or contains an undefined variable.
        const auto defined = [&](const QString& name, const char* fallback) {
            const QString value = reader.Get(name);
            return value.contains(kUndefined) || value.isEmpty() ? QString::fromLatin1(fallback) : value;
        };
        project.configuration = defined(u"Config"_s, "Debug");
        project.platform = defined(u"Platform"_s, "Win32");
        project.searchPath = reader.Paths(u"DCC_UnitSearchPath"_s);
        project.includePath = reader.Paths(u"IncludePath"_s);
        // The main source (.dpr, .dpk, the C++Builder project's .cpp) gives the forms created at
        // start, and the units of a project file that lists none.
        const QString mainSource = reader.Get(u"MainSource"_s);
        const QString main = mainSource.contains(kUndefined)
                                 ? QString()
                                 : Existing(Resolved(QFileInfo(project.file).absoluteDir(), mainSource));
        // A project that names itself as MainSource is not read a second time as Pascal text.
        if (!main.isEmpty() && Folded(main) != Folded(project.file)) {
            // A scratch project: ReadPascalProject needs only file and kind, and just the results
            // wanted are copied from it.
            Project source;
            source.file = main;
            source.kind = ExtensionOf(main) == u"dpk"_s ? ProjectKind::Package : ProjectKind::Program;
            QString mainProblem;
            const QByteArray mainBytes = ReadBytes(main, &mainProblem);
            if (mainProblem.isEmpty()) {
                ReadPascalProject(source, QString::fromLatin1(mainBytes));
                project.autoCreateForms = source.autoCreateForms;
                // Units the .dproj lists keep their entry and its form type; only names it lacks
                // are appended after them.
                if (project.kind == ProjectKind::Delphi)
                    for (const ProjectUnit& unit : source.units)
                        if (!project.UnitNamed(unit.name))
                            project.units.push_back(unit);
            } else {
                project.problems.append(mainProblem);
            }
        }
    }
    return project;
}

QStringList ProjectFilesAround(const QString& folder, int levelsUp) {
    QStringList files;
    QDir dir(folder);
    for (int level = 0; level <= levelsUp; ++level) {
        QStringList here = dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
        // Within a folder the kind comes before the name: App.dpr, App.dproj and Lib.dproj are
        // listed as App.dproj, Lib.dproj, App.dpr.
        for (const KindRow& row : kKinds)
            for (const QString& name : here)
                if (ExtensionOf(name) == QLatin1StringView(row.extension))
                    files.append(dir.absoluteFilePath(name));
        // Stops early at the root, where there is no parent.
        if (!dir.cdUp())
            break;
    }
    return files;
}

bool IsProjectFile(const QString& file) {
    return KindOf(file) != nullptr;
}

std::optional<Project> FindProject(const QString& formOrUnitFile) {
    const QFileInfo info(formOrUnitFile);
    const QString folder = info.absolutePath();
    // The unit's files a project may name: the file itself, its source, its form.
    QStringList candidates{info.absoluteFilePath()};
    // Lets a form lead to its unit and a header to its .cpp. These paths need not exist, as
    // UnitOfFile only compares text.
    for (const char* extension : {"pas", "cpp", "dfm", "fmx"})
        candidates.append(folder + u'/' + info.completeBaseName() + u'.' + QLatin1StringView(extension));
    const auto names = [&](const Project& project) {
        for (const QString& candidate : candidates)
            if (project.UnitOfFile(candidate))
                return true;
        return false;
    };
    // Shared by all files found, so a project reached both directly and through a group is read
    // once, and groups that name each other do not loop.
    QStringList seen;
    for (const QString& file : ProjectFilesAround(folder, kProjectLevelsUp)) {
        QStringList queue{file};
        while (!queue.isEmpty()) {
            const QString next = queue.takeFirst();
            if (seen.contains(Folded(next)))
                continue;
            seen.append(Folded(next));
            Project project = ReadProject(next);
            if (project.kind == ProjectKind::Group) {
                // Members, nested groups included, are searched before the next file found around
                // the folder.
                queue.append(project.memberProjects);
                continue;
            }
            if (names(project))
                return project;
        }
    }
    return std::nullopt;
}

} // namespace engine

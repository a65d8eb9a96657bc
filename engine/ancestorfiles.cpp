#include "engine/ancestorfiles.h"

#include "engine/fmxviews.h"
#include "engine/formmerge.h"
#include "engine/formtext.h"
#include "engine/programforms.h"
#include "engine/rewrite.h"
#include "engine/sourceunit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

namespace engine {

namespace {

using namespace Qt::Literals::StringLiterals;

// How far above the form a project file is looked for, and how many folders and form files one
// search reads at most: a form in a huge tree must not make the load read the tree.
constexpr int kProjectLevelsUp = 3;
constexpr int kMaxFolders = 64;
constexpr int kMaxFormsPerFolder = 400;
// How many levels of ancestors the search by objects follows.
constexpr int kMaxLevels = 16;
// How deep the search for the ancestors of candidates nests (each asks about its own candidates).
constexpr int kMaxNesting = 64;

// For comparing paths, not for opening files: the lower-cased result may not exist where letter
// case counts.
QString Folded(const QString& path) {
    return QDir::cleanPath(path.toLower());
}

QString FolderOf(const QString& file) {
    return QFileInfo(file).absolutePath();
}

// The units of Delphi's and C++Builder's own libraries, which no project folder holds: a uses
// entry of these is not named among the units not found.
bool IsLibraryUnit(const QString& unitName) {
    static const QStringList prefixes{u"System"_s,    u"Vcl."_s,  u"FMX."_s, u"Winapi."_s, u"Data."_s,
                                      u"Xml."_s,      u"Soap."_s, u"Web."_s, u"REST."_s,   u"FireDAC."_s,
                                      u"Datasnap."_s, u"IBX."_s,  u"Bde."_s};
    static const QStringList names{
        u"Windows"_s,  u"Messages"_s,     u"SysUtils"_s, u"Variants"_s, u"Classes"_s,  u"Graphics"_s,
        u"Controls"_s, u"Forms"_s,        u"Dialogs"_s,  u"StdCtrls"_s, u"ExtCtrls"_s, u"ComCtrls"_s,
        u"Buttons"_s,  u"Menus"_s,        u"ActnList"_s, u"ImgList"_s,  u"DB"_s,       u"DBCtrls"_s,
        u"Grids"_s,    u"DBGrids"_s,      u"Mask"_s,     u"ToolWin"_s,  u"ShellAPI"_s, u"Math"_s,
        u"StrUtils"_s, u"Types"_s,        u"IniFiles"_s, u"Registry"_s, u"Clipbrd"_s,  u"Printers"_s,
        u"ExtDlgs"_s,  u"CommCtrl"_s,     u"ShlObj"_s,   u"ActiveX"_s,  u"ComObj"_s,   u"Contnrs"_s,
        u"vcl"_s,      u"fmx"_s,          u"tchar"_s,    u"Spin"_s,     u"CheckLst"_s, u"Tabs"_s,
        u"ValEdit"_s,  u"Samples.Spin"_s, u"FileCtrl"_s, u"XPMan"_s,    u"AppEvnts"_s, u"UITypes"_s};
    for (const QString& prefix : prefixes)
        if (unitName.startsWith(prefix, Qt::CaseInsensitive))
            return true;
    return names.contains(unitName, Qt::CaseInsensitive);
}

// Any extension but ".fmx" is answered with ".fmx", so ".dfm" and ".fmx" swap.
QString OtherExtension(const QString& extension) {
    return extension.compare(u".fmx"_s, Qt::CaseInsensitive) == 0 ? u".dfm"_s : u".fmx"_s;
}

// Each object of a form text inside another, folded name -> the folded name of the one it sits in;
// not what an inline frame holds (as DeclaredNames).
QHash<QString, QString> EnclosingObjects(const Lines& text) {
    QHash<QString, QString> enclosing;
    std::vector<std::pair<int, QString>> open; // indentation, folded name
    int insideInline = -1;
    for (size_t i = 1; i < text.size(); ++i) {
        const QString& line = text[i].text;
        const int indent = LeadingBlanks(line);
        if (insideInline >= 0 && indent > insideInline)
            continue;
        insideInline = -1;
        if (!IsComponentHeader(line))
            continue;
        while (!open.empty() && open.back().first >= indent)
            open.pop_back();
        const QString name = HeaderName(line).toLower();
        if (!open.empty())
            enclosing.insert(name, open.back().second);
        open.emplace_back(indent, name);
        if (IsInlineLine(line))
            insideInline = indent;
    }
    return enclosing;
}

// The frames a form text places ("inline" objects), folded names.
QSet<QString> PlacedFrames(const classlib::TStringList& text) {
    QSet<QString> frames;
    for (int i = 1; i < text.Count(); ++i)
        if (IsInlineLine(text[i]))
            frames.insert(HeaderName(text[i]).toLower());
    return frames;
}

} // namespace

AncestorFiles::AncestorFiles(const QString& formExtension, QStringList extraFolders,
                             const QString& openedFile)
    : formExtension_(formExtension), extraFolders_(std::move(extraFolders)) {
    if (!openedFile.isEmpty())
        project_ = FindProject(openedFile);
}

QStringList AncestorFiles::FoldersOfProject(const QString& projectFile) {
    auto it = projectFolders_.find(projectFile);
    if (it == projectFolders_.end())
        it = projectFolders_.insert(projectFile, ReadProject(projectFile).Folders());
    return *it;
}

QStringList AncestorFiles::Folders(const QString& fromFile) {
    // They depend on the file's folder alone.
    auto cached = folders_.find(FolderOf(fromFile));
    if (cached != folders_.end())
        return *cached;
    QStringList folders{FolderOf(fromFile)};
    const auto add = [&](const QString& folder) {
        const QString clean = QDir::cleanPath(folder.trimmed());
        if (!folder.trimmed().isEmpty() && !folders.contains(clean))
            folders.append(clean);
    };
    // The opened form's project rules every level, as the compiler resolves them all in it.
    if (project_)
        for (const QString& folder : project_->Folders())
            add(folder);
    // Without one, the tree the form lies in stands for it: the folders beside and below the
    // asking file's folder, where a project keeps its base forms ("Base", "Frames").
    if (!project_) {
        QDir parent(FolderOf(fromFile));
        for (QDir dir : {QDir(FolderOf(fromFile)), parent.cdUp() ? parent : QDir()})
            if (dir.exists() && !dir.path().isEmpty())
                for (const QString& sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
                    if (folders.size() < kMaxFolders / 2)
                        add(dir.absoluteFilePath(sub));
        if (parent.exists())
            add(parent.absolutePath());
    }
    for (const QString& projectFile : ProjectFilesAround(FolderOf(fromFile), kProjectLevelsUp))
        for (const QString& folder : FoldersOfProject(projectFile))
            add(folder);
    for (const QString& folder : extraFolders_)
        add(folder);
    while (folders.size() > kMaxFolders)
        folders.removeLast();
    return *folders_.insert(FolderOf(fromFile), folders);
}

QString AncestorFiles::UnitFile(const QString& unitName, const QStringList& folders) {
    if (project_)
        if (const ProjectUnit* unit = project_->UnitNamed(unitName); unit && !unit->source.isEmpty())
            return unit->header.isEmpty() ? unit->source : unit->header;
    for (const QString& folder : folders)
        for (const char* extension : {".pas", ".h", ".hpp"})
            if (QString unit = FileIn(folder, unitName + QLatin1StringView(extension)); !unit.isEmpty())
                return unit;
    return {};
}

SourceUnit AncestorFiles::UnitOf(const QString& formFile, const QString& className) {
    SourceUnit unit = UnitOfForm(formFile, className);
    if (unit.Declarations().isEmpty() && project_)
        if (const ProjectUnit* named = project_->UnitOfFile(formFile))
            unit = {named->source, named->header,
                    LanguageOfFile(named->source.isEmpty() ? named->header : named->source)};
    return unit;
}

QString AncestorFiles::FileIn(const QString& folder, const QString& name) {
    // The folder is listed once and then answered from memory; a folder that does not exist is
    // remembered as empty.
    auto it = folderEntries_.find(folder);
    if (it == folderEntries_.end())
        it = folderEntries_.insert(folder, QDir(folder).entryList(QDir::Files));
    // Compared by hand because a unit name in a uses clause may differ in case from the file; the
    // result carries the spelling on disk.
    for (const QString& entry : *it)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return folder + u'/' + entry;
    return {};
}

QString AncestorFiles::UnitText(const QString& unitFile) {
    if (unitFile.isEmpty())
        return {};
    auto it = unitTexts_.find(unitFile);
    if (it == unitTexts_.end())
        it = unitTexts_.insert(unitFile, ReadUnitText(unitFile));
    return *it;
}

// The cache owns the list. It is held through a shared pointer, so the address handed out stays
// good when the hash grows; Ancestor relies on this, keeping the descendant's text while it loads
// candidates.
const classlib::TStringList* AncestorFiles::Text(const QString& file) {
    auto it = texts_.find(file);
    if (it == texts_.end()) {
        auto text = std::make_shared<classlib::TStringList>(classlib::dupAccept, false);
        try {
            ReadFormText(file, *text);
        } catch (...) { // an unreadable candidate is no candidate
            // The null is stored as well, so an unreadable file is tried once.
            text.reset();
        }
        it = texts_.insert(file, text);
    }
    return it->get();
}

QString AncestorFiles::RootClassOf(const QString& file) {
    const classlib::TStringList* text = Text(file);
    return text && !text->IsEmpty() ? RootClassText(*text) : QString();
}

QStringList AncestorFiles::FormFilesIn(const QString& folder) {
    if (auto cached = formFiles_.find(folder); cached != formFiles_.end())
        return *cached;
    QStringList forms;
    QDir dir(folder);
    for (const QString& extension : {formExtension_, OtherExtension(formExtension_)}) {
        const QStringList found =
            dir.entryList({u"*"_s + extension}, QDir::Files, QDir::Name | QDir::IgnoreCase);
        for (const QString& name : found) {
            // A platform view ("Unit1.iPad.fmx") is no form of its own; a dotted unit name
            // ("Sample.Form.Main.dfm") is.
            const bool view = extension.compare(u".fmx"_s, Qt::CaseInsensitive) == 0 &&
                              !SelectPlatform(name).viewName.isEmpty();
            if (forms.size() < kMaxFormsPerFolder && !view)
                forms.append(dir.filePath(name));
        }
    }
    return *formFiles_.insert(folder, forms);
}

std::vector<AncestorFiles::UsedUnit> AncestorFiles::UnitsUsedBy(const QString& fromFile,
                                                                const QStringList& folders) {
    const SourceUnit unit = UnitOf(fromFile);
    std::vector<UsedUnit> units;
    const auto add = [&](const QString& name, const QString& file, const QString& written = {}) {
        for (const UsedUnit& known : units)
            if (known.name.compare(name, Qt::CaseInsensitive) == 0)
                return;
        units.push_back({name, file, written.isEmpty() ? name : written});
    };
    if (!unit.IsCpp()) {
        for (const QString& unitName : UsedUnits(UnitLanguage::Pascal, UnitText(unit.source)))
            add(unitName, UnitFile(unitName, folders));
        return units;
    }
    // The headers the unit's header and .cpp include: beside the including file, then in the
    // folders (the include path among them), then the project's unit of that name.
    for (const QString& including : {unit.header, unit.source}) {
        if (including.isEmpty())
            continue;
        for (const QString& include : UsedUnits(UnitLanguage::Cpp, UnitText(including))) {
            QString found;
            for (const QString& folder : QStringList{FolderOf(including)} + folders) {
                const QFileInfo candidate(QDir(folder).filePath(include));
                if (!(found = FileIn(candidate.absolutePath(), candidate.fileName())).isEmpty())
                    break;
            }
            const QString name = QFileInfo(include).completeBaseName();
            add(name, found.isEmpty() ? UnitFile(name, {}) : found, include);
        }
    }
    return units;
}

PartFile AncestorFiles::ByClass(const QString& fromFile, const QString& className) {
    PartFile part;
    part.className = className;
    // A form inside a program finds its frames and ancestors among the program's forms, as the
    // program itself does at run time.
    if (const auto member = ProgramFormOf(fromFile)) {
        part.file = ProgramFormOfClass(member->program, className);
        if (part.file.isEmpty())
            part.sought = className + u" in "_s + QDir::toNativeSeparators(member->program);
        return part;
    }
    const QStringList folders = Folders(fromFile);
    // The units the form's unit uses, where the unit of an ancestor or frame is named.
    for (const UsedUnit& used : UnitsUsedBy(fromFile, folders)) {
        if (used.file.isEmpty() || !DeclaresClass(LanguageOfFile(used.file), UnitText(used.file), className))
            continue;
        // A header's form lies beside its .cpp.
        const SourceUnit unit = UnitOfFile(used.file);
        const QString form = FormOfUnit(unit.source.isEmpty() ? used.file : unit.source, formExtension_);
        if (!form.isEmpty() && Folded(form) != Folded(fromFile)) {
            part.file = form;
            return part;
        }
    }
    // Without a unit: a form file whose root declares the class.
    for (const QString& folder : folders)
        for (const QString& form : FormFilesIn(folder))
            if (Folded(form) != Folded(fromFile) &&
                RootClassOf(form).compare(className, Qt::CaseInsensitive) == 0) {
                part.file = form;
                return part;
            }
    part.sought = SoughtText(fromFile, className);
    return part;
}

QString AncestorFiles::SoughtText(const QString& fromFile, const QString& what) {
    const QStringList searched = Folders(fromFile);
    QStringList folders;
    for (const QString& folder : searched)
        folders.append(QDir::toNativeSeparators(folder));
    // The units of the uses clause (the headers included) that were not found: one of them declares
    // the class.
    QStringList notFound;
    for (const UsedUnit& used : UnitsUsedBy(fromFile, searched))
        if (used.file.isEmpty() && !IsLibraryUnit(used.name))
            notFound.append(used.written);
    const SourceUnit fromUnit = UnitOf(fromFile);
    const QString unitName = fromUnit.Declarations().isEmpty()
                                 ? QFileInfo(fromFile).completeBaseName() + u".pas"_s
                                 : QFileInfo(fromUnit.Declarations()).fileName();
    // As the unit names them: "Unit Base (uses von Unit2.pas)", "Header Base.h (#include von Unit2.h)".
    const bool cpp = fromUnit.IsCpp();
    const QString units = notFound.isEmpty()
                              ? unitName
                              : (cpp ? u"Header "_s : u"Unit "_s) + notFound.join(u", "_s) +
                                    (cpp ? u" (#include von "_s : u" (uses von "_s) + unitName + u')';
    return what + u" nicht gefunden, gesucht: "_s + units + u" und *"_s + formExtension_ + u", *"_s +
           OtherExtension(formExtension_) + u" in "_s + folders.join(u", "_s);
}

QString AncestorFiles::FormNamed(const QString& fromFile, const QString& formName) {
    if (project_)
        if (const ProjectUnit* unit = project_->UnitOfForm(formName); unit && !unit->formFile.isEmpty())
            return unit->formFile;
    for (const QString& folder : Folders(fromFile))
        for (const QString& form : FormFilesIn(folder)) {
            const classlib::TStringList* text = Text(form);
            if (!text || text->IsEmpty() || Folded(form) == Folded(fromFile))
                continue;
            const QString root = (*text)[0];
            const qsizetype blank = root.indexOf(u' ');
            const qsizetype colon = root.indexOf(u':');
            if (blank > 0 && colon > blank &&
                root.mid(blank + 1, colon - blank - 1).trimmed().compare(formName, Qt::CaseInsensitive) == 0)
                return form;
        }
    return {};
}

// The inline object states its class, so there is no need to recognise a frame by its objects.
PartFile AncestorFiles::Frame(const QString& fromFile, const QString& frameClass) {
    return ByClass(fromFile, frameClass);
}

PartFile AncestorFiles::Ancestor(const QString& descendantFile, const QString& className,
                                 const QStringList& namesChanged, const QStringList& namesAll) {
    const SourceUnit unit = UnitOf(descendantFile, className);
    const QString ancestorClass = AncestorClassIn(unit.language, UnitText(unit.Declarations()), className);
    if (!ancestorClass.isEmpty()) {
        PartFile part = ByClass(descendantFile, ancestorClass);
        if (part.file.isEmpty())
            part.sought = SoughtText(descendantFile, ancestorClass + u" (Vorfahr von "_s + className + u')');
        return part;
    }
    return ByObjects(descendantFile, className, namesChanged, namesAll);
}

PartFile AncestorFiles::AncestorOfFile(const QString& file) {
    const QString key = Folded(file);
    if (auto it = ancestorOf_.find(key); it != ancestorOf_.end())
        return *it;
    // Each level may ask for the ancestors of its candidates: the questions nest no deeper than a
    // chain of ancestors goes, whatever the folders hold.
    if (nesting_ >= kMaxNesting)
        return {};
    ++nesting_;
    ancestorOf_.insert(key, PartFile{}); // a cycle ends here
    PartFile part;
    if (const classlib::TStringList* text = Text(file);
        text && !text->IsEmpty() && (*text)[0].startsWith("inherited "_L1)) {
        const Lines lines = ToLines(*text);
        part = Ancestor(file, RootClassText(*text), DeclaredNames(lines, true), DeclaredNames(lines, false));
    }
    ancestorOf_.insert(key, part);
    --nesting_;
    return part;
}

const QHash<QString, QString>& AncestorFiles::OwnDeclared(const QString& file) {
    auto it = ownDeclared_.find(file);
    if (it == ownDeclared_.end()) {
        const classlib::TStringList* text = Text(file);
        it = ownDeclared_.insert(file,
                                 text ? DeclaredClasses(ToLines(*text), false) : QHash<QString, QString>{});
    }
    return *it;
}

QHash<QString, QString> AncestorFiles::DeclaredWithAncestors(const QString& file, int depth) {
    const classlib::TStringList* text = Text(file);
    if (!text || text->IsEmpty())
        return {};
    QHash<QString, QString> declared = OwnDeclared(file);
    if (depth < kMaxLevels && (*text)[0].startsWith("inherited "_L1))
        if (const PartFile ancestor = AncestorOfFile(file); !ancestor.file.isEmpty()) {
            const QHash<QString, QString> inherited = DeclaredWithAncestors(ancestor.file, depth + 1);
            for (auto it = inherited.begin(); it != inherited.end(); ++it)
                if (!declared.contains(it.key()))
                    declared.insert(it.key(), it.value());
        }
    return declared;
}

bool AncestorFiles::DescendsFrom(const QString& file, const QString& base) {
    QString at = file;
    for (int level = 0; level < kMaxLevels && !at.isEmpty(); ++level) {
        at = AncestorOfFile(at).file;
        if (!at.isEmpty() && Folded(at) == Folded(base))
            return true;
    }
    return false;
}

QStringList AncestorFiles::CandidateForms(const QString& descendantFile) {
    if (const auto member = ProgramFormOf(descendantFile))
        return ProgramFormPaths(member->program);
    QStringList forms;
    for (const QString& folder : Folders(descendantFile))
        forms += FormFilesIn(folder);
    return forms;
}

PartFile AncestorFiles::ByObjects(const QString& descendantFile, const QString& className,
                                  const QStringList& namesChanged, const QStringList& namesAll) {
    // No unit names the ancestor: a form (no frame for a form with a caption) that declares, itself
    // or through its own ancestors, every object the descendant changes, with its class, and none
    // the descendant adds. Delphi writes only the inherited objects a descendant changes, so of
    // several such files the one sharing most objects is taken; of a tie, the one base form among
    // them, else the one every other of the tie descends from or holds all objects of (the base of
    // siblings); else there is no answer.
    std::vector<PartFile> best;
    qsizetype bestCount = -1;
    const classlib::TStringList* descendant = Text(descendantFile);
    if (!namesChanged.isEmpty() && descendant) {
        const QHash<QString, QString> changed = DeclaredClasses(ToLines(*descendant), true);
        const bool captioned = RootHasCaption(*descendant); // a frame is no ancestor of a form with a caption
        // What the descendant changes inside a frame the candidate places (inline there, inherited
        // here) belongs to the frame: the candidate's text holds only what it changed of the frame.
        const QHash<QString, QString> enclosing = EnclosingObjects(ToLines(*descendant));
        for (const QString& form : CandidateForms(descendantFile)) {
            const classlib::TStringList* text = Text(form);
            if (Folded(form) == Folded(descendantFile) || !text || text->IsEmpty() ||
                (captioned && IsFrameText(*text)))
                continue;
            const bool inheritedRoot = (*text)[0].startsWith("inherited "_L1);
            if (!inheritedRoot && !(*text)[0].startsWith("object "_L1))
                continue;
            if (inheritedRoot && DescendsFrom(form, descendantFile))
                continue; // a descendant of the form is none of its ancestors
            const QHash<QString, QString> declared =
                inheritedRoot ? DeclaredWithAncestors(form, 0) : OwnDeclared(form);
            const QSet<QString> frames = PlacedFrames(*text);
            const auto inFrame = [&](const QString& folded) {
                for (QString at = enclosing.value(folded); !at.isEmpty(); at = enclosing.value(at))
                    if (frames.contains(at))
                        return true;
                return false;
            };
            bool fits = true;
            for (auto it = changed.begin(); fits && it != changed.end(); ++it)
                fits = inFrame(it.key()) ||
                       declared.value(it.key()).compare(it.value(), Qt::CaseInsensitive) == 0;
            qsizetype shared = 0;
            for (const QString& name : namesAll) {
                if (inFrame(name.toLower()))
                    continue;
                const bool declaredThere = declared.contains(name.toLower());
                if (declaredThere && !changed.contains(name.toLower()))
                    fits = false; // the descendant adds it: no ancestor holds it
                shared += declaredThere ? 1 : 0;
            }
            if (!fits || shared < bestCount)
                continue;
            if (shared > bestCount)
                best.clear();
            bestCount = shared;
            best.push_back(PartFile{form, RootClassText(*text), {}});
        }
    }
    const auto contains = [&](const QString& file, const QString& base) {
        const QHash<QString, QString> all = DeclaredWithAncestors(file, 0);
        const QHash<QString, QString> inBase = DeclaredWithAncestors(base, 0);
        for (auto it = inBase.begin(); it != inBase.end(); ++it)
            if (all.value(it.key()).compare(it.value(), Qt::CaseInsensitive) != 0)
                return false;
        return true;
    };
    PartFile chosen;
    qsizetype baseForms = 0;
    for (const PartFile& candidate : best)
        if (const classlib::TStringList* text = Text(candidate.file); (*text)[0].startsWith("object "_L1)) {
            chosen = candidate;
            ++baseForms;
        }
    if (baseForms != 1)
        chosen = PartFile{};
    for (const PartFile& candidate : best) {
        if (!chosen.file.isEmpty())
            break;
        bool baseOfAll = true;
        for (const PartFile& other : best)
            baseOfAll = baseOfAll && (&other == &candidate || DescendsFrom(other.file, candidate.file) ||
                                      contains(other.file, candidate.file));
        if (baseOfAll) {
            chosen = candidate;
            break;
        }
    }
    if (chosen.file.isEmpty())
        chosen.sought = SoughtText(descendantFile, u"Vorfahr von "_s + className);
    return chosen;
}

} // namespace engine
